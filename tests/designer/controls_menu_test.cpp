/*
 * Checks the designer's controls menu, reached through the "ControlsMenu" item of Form6's main
 * menu. It checks the menu's captions and nesting. It checks that the arming items arm an element
 * section unless its component is already shown, and that the other items forward to the palette,
 * the tools and the form commands. It also saves a screenshot of the open menu. The helpers find
 * items by caption paths from the top of this menu, and `choose` clicks them. Every test first
 * calls `startTools` from the `ToolBarsTest` fixture and then observes results through its
 * `armed`, `working` and `shared` helpers.
 */
#include "tool_bars_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "support/screenshot.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace {

using ControlsMenu = ToolBarsTest;

// Every path used by the helpers below starts from this submenu of the main menu item named
// "ControlsMenu".
QMenu* controlsMenu()
{
    return Form6->MainMenu1->item("ControlsMenu")->menu();
}

// Follows a caption path one level at a time and returns the action named by its last caption. For
// example, {"工具控件", "最小化"} finds "工具控件" in the controls menu, moves into its submenu, and returns
// the "最小化" action there. It returns null if a caption is missing at any level or if a step before
// the last has no submenu, and an empty path also ends in null.
QAction* actionAt(const QStringList& path)
{
    QMenu* menu = controlsMenu();
    for (int i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        // There is no break, so if two actions share a caption, the later one is taken.
        for (QAction* action : menu->actions()) {
            if (action->text() == path[i])
                found = action;
        }
        if (!found)
            return nullptr;
        // The last step returns the action itself, whether or not it has a submenu; only the steps
        // before it must lead on to a menu.
        if (i == path.size() - 1)
            return found;
        menu = found->menu();
        if (!menu)
            return nullptr;
    }
    return nullptr;
}

void choose(const QStringList& path)
{
    // The static cast assumes that every item in this menu is a `MenuItem`. If no action is found,
    // the assertion reports the path joined with '>' and returns only from this helper, so the
    // calling test goes on.
    auto* item = static_cast<MenuItem*>(actionAt(path));
    ASSERT_TRUE(item) << path.join('>').toStdString();
    item->click();
}

// An empty path lists the top level of the controls menu. Any other path must name an item that
// has a submenu, because the result of `actionAt` and its menu are used without a check.
QStringList captionsAt(const QStringList& path)
{
    QMenu* menu = path.isEmpty() ? controlsMenu() : actionAt(path)->menu();
    QStringList captions;
    for (QAction* action : menu->actions())
        captions.append(action->text());
    return captions;
}

// Each submenu must list its captions in exactly this order, because `QStringList` equality
// compares position by position.
TEST_F(ControlsMenu, ItemsStandInTheSystemsOrder)
{
    startTools();
    EXPECT_EQ(captionsAt({"主控件"}), QStringList({"按钮控件", "图像控件", "标题控件"}));
    EXPECT_EQ(captionsAt({"主控件", "按钮控件"}), QStringList({"主按钮", "副按钮"}));
    EXPECT_EQ(captionsAt({"主控件", "图像控件"}), QStringList({"主图像", "副图像"}));
    EXPECT_EQ(captionsAt({"主控件", "标题控件"}), QStringList({"主标题", "副标题"}));
    EXPECT_EQ(captionsAt({"装饰控件"}), QStringList({"图像装饰控件", "框架装饰控件"}));
    const QStringList tools = {"标题栏",   "关闭",     "最小化",   "介面转换", "页转换",   "个转换",   "变化图像",
                               "标题图像", "主页连接", "页数",     "共享文本", "启动图像", "屏幕保护", "附件",
                               "系统设置", "关于",     "框架图像", "窗体调节", "浏览按钮", "共享图像", "图像浏览器"};
    EXPECT_EQ(captionsAt({"工具控件"}), tools);
    // Only the tool items that open a submenu are checked for their forms. "页数" offers two forms;
    // every other such item offers the same three forms in the same order.
    for (const QString& element : tools) {
        QAction* action = actionAt({"工具控件", element});
        if (!action->menu())
            continue;
        const QStringList forms = element == "页数" ? QStringList{"标题模式", "图像模式"}
                                                    : QStringList{"按钮模式", "图像模式", "标题模式"};
        EXPECT_EQ(captionsAt({"工具控件", element}), forms) << element.toStdString();
    }
    // These two lines pin one tool that has a submenu and one that has none, so the skip in the
    // loop above cannot hide a menu that went missing.
    EXPECT_EQ(actionAt({"工具控件", "关闭"})->menu() != nullptr, true);
    EXPECT_EQ(actionAt({"工具控件", "标题栏"})->menu(), nullptr);
    // This item exists in the menu but is not visible, so `actionAt` still finds it by caption.
    EXPECT_FALSE(actionAt({"工具控件", "浏览按钮"})->isVisible());
    EXPECT_EQ(captionsAt({"设置控件"}),
              QStringList({"音乐按钮", "提示音按钮", "连接按钮", "自动激活按钮", "附件按钮", "确定按钮"}));
    EXPECT_EQ(captionsAt({"关于控件"}), QStringList({"确定按钮", "我的主页", "给我写信"}));
}

// The menu's own button items arm an element as its section stands, unless it is shown; the
// adjust-2 picture and title leave the design surface where it is.
TEST_F(ControlsMenu, ArmingItemsArmUnlessTheElementIsShown)
{
    // Each row pairs a menu path with the section it should arm. `component` returns the canvas
    // widget whose being shown blocks the arming; it is a function because the `Form3` arrays
    // exist only after `startTools`. `surfaceToFront` tells whether `Images[2]` should end
    // frontmost.
    struct ArmRow {
        QStringList path;
        const char* section;
        QWidget* (*component)();
        bool surfaceToFront;
    };
    const ArmRow rows[] = {
        {{"工具控件", "最小化", "按钮模式"},
         "minimizeforbutton",
         []() -> QWidget* { return Form3->SpeedButtons[35]; },
         true},
        {{"工具控件", "介面转换", "按钮模式"}, "shell", []() -> QWidget* { return Form3->SpeedButtons[37]; }, true},
        {{"工具控件", "屏幕保护", "按钮模式"}, "egis", []() -> QWidget* { return Form3->SpeedButtons[40]; }, true},
        {{"工具控件", "附件", "按钮模式"}, "soft", []() -> QWidget* { return Form3->SpeedButtons[42]; }, true},
        {{"工具控件", "系统设置", "按钮模式"},
         "sysforbutton",
         []() -> QWidget* { return Form3->SpeedButtons[47]; },
         true},
        {{"工具控件", "关于", "按钮模式"},
         "aboutforbutton",
         []() -> QWidget* { return Form3->SpeedButtons[45]; },
         true},
        {{"工具控件", "窗体调节", "按钮模式"},
         "formbutton",
         []() -> QWidget* { return Form3->SpeedButtons[46]; },
         true},
        {{"工具控件", "浏览按钮", "按钮模式"}, "seebutton", []() -> QWidget* { return Form3->SpeedButtons[48]; }, true},
        {{"工具控件", "浏览按钮", "图像模式"}, "seepic", []() -> QWidget* { return Form3->Images[61]; }, false},
        {{"工具控件", "浏览按钮", "标题模式"}, "seelabel", []() -> QWidget* { return Form3->Labels[49]; }, false},
    };
    startTools();
    for (const ArmRow& r : rows) {
        SCOPED_TRACE(r.section);
        // A section with a caption and height is written before the choice, so the check against
        // `designFile(earlier)` can show that arming does not rewrite the working file.
        const QString earlier = QStringLiteral("[%1]\r\ncaption=earlier\r\nheight=7\r\n").arg(r.section);
        rewriteWorking(earlier);
        // `Images[2]` is sent to the back first, so `frontmost` can tell which rows raise the
        // design surface and which leave it where it is.
        Form3->Images[2]->sendToBack();
        choose(r.path);
        EXPECT_EQ(armed(), r.section);
        EXPECT_EQ(frontmost(Form3->Images[2]), r.surfaceToFront);
        EXPECT_EQ(working(), designFile(earlier));

        // Once the component is shown, the same item must arm nothing. It is hidden again so that
        // the next row starts with every component hidden.
        r.component()->show();
        choose(r.path);
        EXPECT_EQ(armed(), "");
        r.component()->hide();
    }

    // The home page and e-mail pair arms while either is missing.
    Form3->SpeedButtons[38]->show();
    choose({"工具控件", "主页连接", "按钮模式"});
    EXPECT_EQ(armed(), "htmmail");
    Form3->SpeedButtons[39]->show();
    choose({"工具控件", "主页连接", "按钮模式"});
    EXPECT_EQ(armed(), "");
}

// The other items run the palette's adds, the tools and the form commands; the form items set
// the tool kind (and the element) first.
TEST_F(ControlsMenu, ForwardingItemsRunTheCommandsOfThePaletteAndTheTools)
{
    // Tells where a row's expected text appears: the armed section, one of the two `Form7` button
    // captions, or the `Form6->Label2` caption that the settings and about items set.
    enum Where { Armed, MainButtonItem, SubButtonItem, AlbumWindowArmed };
    struct ForwardRow {
        QStringList path;
        Where where;
        const char* expected;
        const char* toolKind;  // null: not checked
        const char* element;
    };
    const ForwardRow rows[] = {
        {{"主控件", "按钮控件", "主按钮"}, MainButtonItem, "Sbutton1", nullptr, nullptr},
        {{"主控件", "按钮控件", "副按钮"}, SubButtonItem, "Button1", nullptr, nullptr},
        {{"主控件", "图像控件", "主图像"}, Armed, "spicture1", nullptr, nullptr},
        {{"主控件", "图像控件", "副图像"}, Armed, "picture1", nullptr, nullptr},
        {{"主控件", "标题控件", "主标题"}, Armed, "slabel1", nullptr, nullptr},
        {{"主控件", "标题控件", "副标题"}, Armed, "label1", nullptr, nullptr},
        {{"装饰控件", "图像装饰控件"}, Armed, "pic1", nullptr, nullptr},
        {{"装饰控件", "框架装饰控件"}, Armed, "shape1", nullptr, nullptr},
        {{"工具控件", "标题栏"}, Armed, "picforcaption", nullptr, nullptr},
        {{"工具控件", "关闭", "按钮模式"}, Armed, "closeforbutton", nullptr, nullptr},
        {{"工具控件", "关闭", "图像模式"}, Armed, "closeforpic", "close", "before"},
        {{"工具控件", "最小化", "标题模式"}, Armed, "minimizeforlabel", "minimize", "before"},
        {{"工具控件", "页转换", "按钮模式"}, Armed, "pagebutton", nullptr, nullptr},
        {{"工具控件", "页转换", "标题模式"}, Armed, "pagelabel", "page", "before"},
        {{"工具控件", "个转换", "按钮模式"}, Armed, "next", nullptr, nullptr},
        {{"工具控件", "个转换", "图像模式"}, Armed, "nextforpic", "next", "before"},
        {{"工具控件", "变化图像"}, Armed, "changeforpic", nullptr, nullptr},
        {{"工具控件", "标题图像"}, Armed, "captionpic", nullptr, nullptr},
        {{"工具控件", "主页连接", "图像模式"}, Armed, "htmmailforpic", "htmmail", "htm"},
        {{"工具控件", "页数", "标题模式"}, Armed, "pageforlabel", nullptr, nullptr},
        {{"工具控件", "页数", "图像模式"}, Armed, "pageforpic", "page", "before"},
        {{"工具控件", "共享文本"}, Armed, "memo", nullptr, nullptr},
        {{"工具控件", "启动图像"}, Armed, "wallforpic", nullptr, nullptr},
        {{"工具控件", "屏幕保护", "标题模式"}, Armed, "egisforlabel", "egis", "egis"},
        {{"工具控件", "附件", "图像模式"}, Armed, "softforpic", "soft", "soft"},
        {{"工具控件", "系统设置", "图像模式"}, Armed, "sysforpic", "sys", "sysforbutton"},
        {{"工具控件", "关于", "标题模式"}, Armed, "aboutforlabel", "about", "aboutforbutton"},
        {{"工具控件", "框架图像"}, Armed, "rimform", nullptr, nullptr},
        {{"工具控件", "窗体调节", "图像模式"}, Armed, "formpic", "form", "formbutton"},
        {{"工具控件", "共享图像"}, Armed, "allpic", nullptr, nullptr},
        {{"工具控件", "图像浏览器"}, Armed, "picshell", nullptr, nullptr},
        {{"设置控件", "音乐按钮"}, AlbumWindowArmed, "music", nullptr, nullptr},
        {{"设置控件", "提示音按钮"}, AlbumWindowArmed, "wav", nullptr, nullptr},
        {{"设置控件", "连接按钮"}, AlbumWindowArmed, "lines", nullptr, nullptr},
        {{"设置控件", "自动激活按钮"}, AlbumWindowArmed, "ende", nullptr, nullptr},
        {{"设置控件", "附件按钮"}, AlbumWindowArmed, "soft2", nullptr, nullptr},
        {{"设置控件", "确定按钮"}, AlbumWindowArmed, "ok", nullptr, nullptr},
        {{"关于控件", "确定按钮"}, AlbumWindowArmed, "ok2", nullptr, nullptr},
        {{"关于控件", "我的主页"}, AlbumWindowArmed, "htmii", nullptr, nullptr},
        {{"关于控件", "给我写信"}, AlbumWindowArmed, "mailii", nullptr, nullptr},
    };
    // Every palette family free from its first element on.
    QString families;
    // Writes each family's sections as hidden, numbered from 1 up to its count. For example,
    // {"sbutton", 10} gives [sbutton1] to [sbutton10], each with visible=false, so every palette
    // add finds its family's first element free.
    for (const auto& [prefix, count] : {std::pair{"sbutton", 10},
                                        {"button", 20},
                                        {"spicture", 10},
                                        {"picture", 20},
                                        {"slabel", 10},
                                        {"label", 20},
                                        {"pic", 5},
                                        {"shape", 5}}) {
        for (int n = 1; n <= count; ++n)
            families += QStringLiteral("[%1%2]\r\nvisible=false\r\n").arg(QLatin1String(prefix)).arg(n);
    }
    startTools();
    for (const ForwardRow& r : rows) {
        SCOPED_TRACE(r.path.join('>').toStdString());
        // The working file is rewritten for every row, so what one row wrote cannot decide the
        // next row's checks.
        rewriteWorking(families);
        // Every caption and shared value that a command may change is set to "before" first, so a
        // command that writes it shows a change and one that does not shows "before".
        Form7->Label1->setCaption("before");
        Form7->SpeedButton1->setCaption("主按钮");
        Form7->SpeedButton2->setCaption("副按钮");
        Form6->Label2->setCaption("before");
        shared().CurrentToolKind = "before";
        shared().CurrentElement = "before";
        choose(r.path);
        // Exactly one observable is checked per row, chosen by `where`.
        switch (r.where) {
        case Armed:
            EXPECT_EQ(armed(), r.expected);
            break;
        case MainButtonItem:
            EXPECT_EQ(Form7->SpeedButton1->caption(), r.expected);
            break;
        case SubButtonItem:
            EXPECT_EQ(Form7->SpeedButton2->caption(), r.expected);
            break;
        case AlbumWindowArmed:
            EXPECT_EQ(Form6->Label2->caption(), r.expected);
            break;
        }
        // Only the form items carry `toolKind`. For them, the shared tool kind and element must
        // both have been set by the command, and the element may still read "before".
        if (r.toolKind) {
            EXPECT_EQ(shared().CurrentToolKind, r.toolKind);
            EXPECT_EQ(shared().CurrentElement, r.element);
        }
        // A forwarded tool writes its defaults; the palette writes its element's.
        EXPECT_NE(working(), designFile(families));
        // No command in the table may report an error through the services.
        EXPECT_TRUE(services->errors().isEmpty());
    }
}

// The designer with its first bar, the controls menu open on "工具控件" and "最小化", drawn as
// a person sees them.
TEST_F(ControlsMenu, TheOpenMenuLooksRight)
{
    // Builds a picture of the designer with three menus open one beside another, then saves it as
    // a screenshot.
    startTools();
    QMenu* controls = controlsMenu();
    QMenu* tools = actionAt({"工具控件"})->menu();
    QMenu* minimize = actionAt({"工具控件", "最小化"})->menu();
    // Marking the active actions highlights the path "工具控件" then "最小化", as it looks while a person
    // holds the menus open.
    controls->setActiveAction(actionAt({"工具控件"}));
    tools->setActiveAction(actionAt({"工具控件", "最小化"}));
    // Each menu is sized to its contents before its width and item positions are read for placing
    // the next menu.
    for (QMenu* menu : {controls, tools, minimize})
        menu->adjustSize();

    const QPixmap designer = Form6->grab();
    // The controls menu is placed under the bottom-left corner of its title in the menu bar,
    // mapped into `Form6`'s coordinates. Each submenu then sits to the right of its parent menu,
    // at the top of the item that opens it.
    const QRect title = Form6->MainMenu1->actionGeometry(Form6->MainMenu1->item("ControlsMenu"));
    const QPoint controlsAt = Form6->MainMenu1->mapTo(Form6, title.bottomLeft());
    const QPoint toolsAt = controlsAt
                           + QPoint(controls->width(), controls->actionGeometry(actionAt({"工具控件"})).top());
    const QPoint minimizeAt = toolsAt
                              + QPoint(tools->width(), tools->actionGeometry(actionAt({"工具控件", "最小化"})).top());
    // The canvas covers both the designer and the farthest menu, plus a margin of 4 pixels. The
    // width uses the right edge of the last submenu, and the height uses the bottom of the tools
    // menu.
    QPixmap picture(qMax(designer.width(), minimizeAt.x() + minimize->width()) + 4,
                    qMax(designer.height(), toolsAt.y() + tools->height()) + 4);
    // The dark gray fill shows as the background wherever the designer and the menus do not cover
    // the canvas.
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, designer);
    painter.drawPixmap(controlsAt, controls->grab());
    painter.drawPixmap(toolsAt, tools->grab());
    painter.drawPixmap(minimizeAt, minimize->grab());
    painter.end();

    // The composed pixmap is put in a label because `saveScreenshot` takes a widget; a non-empty
    // result means the file was saved.
    QLabel view;
    view.setPixmap(picture);
    view.resize(picture.size());
    EXPECT_FALSE(saveScreenshot(&view, "designer_controls_menu").isEmpty());
    // These limits keep the controls menu narrower than 200 pixels and the tools menu shorter than
    // 600 pixels.
    EXPECT_LT(controls->width(), 200);
    EXPECT_LT(tools->height(), 600);
}

}  // namespace
