// The items of the designer's controls menu "控件": every element by name, under the group of the
// window it belongs to. Most items run the palette's or the tool bars' own commands.
#include "forms/tform6.h"
#include "forms/tform7.h"

#include <functional>

// Fills the drop-downs of the five groups that createMenu made. Every entry gets an empty name, so
// none can be found by name later; what an entry does lives only in its onClick closure.
void TForm6::createControlsMenuItems()
{
    using Command = std::function<void()>;
    const auto add = [](PopupMenu* menu, const QString& caption, Command click) {
        menu->addItem(QString(), caption)->onClick = std::move(click);
    };
    const auto submenu = [](PopupMenu* menu, const QString& caption) {
        return MainMenu::addSubmenu(menu, QString(), caption);
    };
    // This cast relies on each group item's menu having been created by MainMenu::addSubmenu as a
    // PopupMenu.
    const auto groupMenu = [](MenuItem* group) { return static_cast<PopupMenu*>(group->menu()); };
    const auto run = [this](void (TForm6::*tool)()) { return Command([this, tool] { (this->*tool)(); }); };
    // The Form7 pointer is read when the entry is clicked, not when the menu is built. It may be
    // set after this runs, but it must be set before a click.
    const auto palette = [](void (TForm7::*add)()) { return Command([add] { (Form7->*add)(); }); };
    const auto arm = [this](const QString& kind) { return Command([this, kind] { ControlsMenuArm(kind); }); };
    // With no element given, ControlsMenuForm leaves the current element as it is and sets only
    // the tool kind before running the form command.
    const auto imageForm = [this](const QString& kind, const QString& element = {}) {
        return Command([this, kind, element] { ControlsMenuForm(&TForm6::N12Click, kind, element); });
    };
    const auto titleForm = [this](const QString& kind, const QString& element = {}) {
        return Command([this, kind, element] { ControlsMenuForm(&TForm6::N14Click, kind, element); });
    };
    const QString buttonMode = QStringLiteral("按钮模式");
    const QString imageMode = QStringLiteral("图像模式");
    const QString titleMode = QStringLiteral("标题模式");

    PopupMenu* mainGroup = groupMenu(N34);
    PopupMenu* buttons = submenu(mainGroup, QStringLiteral("按钮控件"));
    add(buttons, QStringLiteral("主按钮"), palette(&TForm7::SpeedButton1Click));
    add(buttons, QStringLiteral("副按钮"), palette(&TForm7::SpeedButton2Click));
    PopupMenu* images = submenu(mainGroup, QStringLiteral("图像控件"));
    add(images, QStringLiteral("主图像"), palette(&TForm7::Image2Click));
    add(images, QStringLiteral("副图像"), palette(&TForm7::Image3Click));
    PopupMenu* titles = submenu(mainGroup, QStringLiteral("标题控件"));
    add(titles, QStringLiteral("主标题"), palette(&TForm7::Label2Click));
    add(titles, QStringLiteral("副标题"), palette(&TForm7::Label3Click));

    PopupMenu* decorations = groupMenu(N35);
    add(decorations, QStringLiteral("图像装饰控件"), palette(&TForm7::Image1Click));
    add(decorations, QStringLiteral("框架装饰控件"), palette(&TForm7::Image5Click));

    // The function elements in their three forms, and the display elements as single items.
    PopupMenu* tools = groupMenu(N37);
    // Each such submenu holds exactly three entries, always in the order button, image, title.
    const auto threeForms = [&](const QString& caption, Command button, Command image, Command title) {
        PopupMenu* forms = submenu(tools, caption);
        add(forms, buttonMode, std::move(button));
        add(forms, imageMode, std::move(image));
        add(forms, titleMode, std::move(title));
    };
    // The image and title forms share one kind and element, while the button form is a separate
    // command. For example, "关闭" runs SpeedButton3Click as its button form and
    // ControlsMenuForm(&TForm6::N12Click, "close") as its image form.
    const auto functionElement = [&](const QString& caption, Command button, const QString& kind,
                                     const QString& element = {}) {
        threeForms(caption, std::move(button), imageForm(kind, element), titleForm(kind, element));
    };
    add(tools, QStringLiteral("标题栏"), run(&TForm6::SpeedButton2Click));
    functionElement(QStringLiteral("关闭"), run(&TForm6::SpeedButton3Click), QStringLiteral("close"));
    // The button form arms "minimizeforbutton", while the image and title forms use the kind
    // "minimize".
    functionElement(QStringLiteral("最小化"), arm(QStringLiteral("minimizeforbutton")), QStringLiteral("minimize"));
    functionElement(QStringLiteral("介面转换"), arm(QStringLiteral("shell")), QStringLiteral("shell"));
    functionElement(QStringLiteral("页转换"), run(&TForm6::SpeedButton1Click), QStringLiteral("page"));
    functionElement(QStringLiteral("个转换"), run(&TForm6::SpeedButton17Click), QStringLiteral("next"));
    add(tools, QStringLiteral("变化图像"), run(&TForm6::SpeedButton18Click));
    add(tools, QStringLiteral("标题图像"), run(&TForm6::SpeedButton6Click));
    // Here the element "htm" differs from the kind "htmmail", so the forms also set the current
    // element.
    functionElement(QStringLiteral("主页连接"), arm(QStringLiteral("htmmail")), QStringLiteral("htmmail"),
                    QStringLiteral("htm"));
    // The page indicator has no button form; its title form is the tool "页数" itself.
    PopupMenu* pageIndicator = submenu(tools, QStringLiteral("页数"));
    add(pageIndicator, titleMode, run(&TForm6::SpeedButton9Click));
    // The image form goes through N108Click, the page indicator's own picture command, rather than
    // N12Click.
    add(pageIndicator, imageMode, [this] { ControlsMenuForm(&TForm6::N108Click, QStringLiteral("page")); });
    add(tools, QStringLiteral("共享文本"), run(&TForm6::SpeedButton8Click));
    add(tools, QStringLiteral("启动图像"), run(&TForm6::SpeedButton14Click));
    functionElement(QStringLiteral("屏幕保护"), arm(QStringLiteral("egis")), QStringLiteral("egis"),
                    QStringLiteral("egis"));
    functionElement(QStringLiteral("附件"), arm(QStringLiteral("soft")), QStringLiteral("soft"),
                    QStringLiteral("soft"));
    functionElement(QStringLiteral("系统设置"), arm(QStringLiteral("sysforbutton")), QStringLiteral("sys"),
                    QStringLiteral("sysforbutton"));
    functionElement(QStringLiteral("关于"), arm(QStringLiteral("aboutforbutton")), QStringLiteral("about"),
                    QStringLiteral("aboutforbutton"));
    add(tools, QStringLiteral("框架图像"), run(&TForm6::SpeedButton34Click));
    functionElement(QStringLiteral("窗体调节"), arm(QStringLiteral("formbutton")), QStringLiteral("form"),
                    QStringLiteral("formbutton"));
    // The window-adjust-2 element in its three forms; the designer never offers it here.
    threeForms(
        QStringLiteral("浏览按钮"), arm(QStringLiteral("seebutton")),
        [this] { ControlsMenuArm(QStringLiteral("seepic"), false); },
        [this] { ControlsMenuArm(QStringLiteral("seelabel"), false); });
    // This hides the last entry added to tools, which is the "浏览按钮" submenu only because
    // threeForms was the last call. Any add placed between them would hide the wrong entry.
    static_cast<MenuItem*>(tools->actions().constLast())->setItemVisible(false);
    add(tools, QStringLiteral("共享图像"), run(&TForm6::SpeedButton33Click));
    add(tools, QStringLiteral("图像浏览器"), run(&TForm6::SpeedButton7Click));

    // These entries run the same commands as the ToolBar4 buttons of the same captions.
    PopupMenu* settings = groupMenu(N114);
    add(settings, QStringLiteral("音乐按钮"), run(&TForm6::SpeedButton24Click));
    add(settings, QStringLiteral("提示音按钮"), run(&TForm6::SpeedButton25Click));
    add(settings, QStringLiteral("连接按钮"), run(&TForm6::SpeedButton26Click));
    add(settings, QStringLiteral("自动激活按钮"), run(&TForm6::SpeedButton27Click));
    add(settings, QStringLiteral("附件按钮"), run(&TForm6::SpeedButton28Click));
    add(settings, QStringLiteral("确定按钮"), run(&TForm6::SpeedButton29Click));

    PopupMenu* about = groupMenu(N120);
    add(about, QStringLiteral("确定按钮"), run(&TForm6::SpeedButton30Click));
    add(about, QStringLiteral("我的主页"), run(&TForm6::SpeedButton31Click));
    add(about, QStringLiteral("给我写信"), run(&TForm6::SpeedButton32Click));
}
