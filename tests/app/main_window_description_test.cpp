/*
 * Checks the main window Form3 as start() builds it. Each test begins with start() and then reads
 * Form3's components. The tests check that each catalogue entry outside the Window class leads
 * through elementComponent to a hidden widget with the catalogue's component name. They check that
 * buttons, images, labels, shapes, the memo and the panel have the expected captions, sizes, fonts
 * and popup menus. They check that the element hints are present but switched off, and that the
 * hidden buttons, the timers and the background layers have their fixed values.
 */
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "model/element_catalogue.h"
#include "platform/hint_switch.h"
#include "support/app_fixture.h"

namespace {

using MainWindowDescription = AppTest;

// Every element of the catalogue has its pre-built component on the main window, hidden, with
// the popup menu of its family, and the section name finds it.
TEST_F(MainWindowDescription, EveryCatalogueElementHasItsHiddenComponent)
{
    start();
    int components = 0;
    for (const CatalogueEntry& entry : elementCatalogue()) {
        // Entries of class Window have no element component; they are skipped and left out of the
        // count.
        if (entry.componentClass == ComponentClass::Window)
            continue;
        QWidget* widget = Form3->elementComponent(entry.section);
        ASSERT_NE(widget, nullptr) << entry.section.toStdString();
        EXPECT_EQ(widget->objectName(), entry.componentName);
        EXPECT_TRUE(widget->isHidden()) << entry.section.toStdString();
        ++components;
    }
    // The expected count adds up one figure per group, 163 in all, so an entry added to or dropped
    // from the catalogue without its component fails here.
    EXPECT_EQ(components, 10 + 20 + 10 + 20 + 10 + 20 + 5 + 5 + 12 + 2 + 7 + 14 * 3);
    // A button caption is no section name: "Sbutton1" is the caption of SpeedButtons[1] below, yet
    // the lookup finds nothing, and "rimform" must find nothing either.
    EXPECT_EQ(Form3->elementComponent("Sbutton1"), nullptr);
    EXPECT_EQ(Form3->elementComponent("rimform"), nullptr);
}

TEST_F(MainWindowDescription, ButtonsAreDescribedWithTheirCaptionFontSizeAndMenu)
{
    start();
    struct Case {
        int number;
        const char* caption;
        int width;
        int height;
    };
    // Each case pairs an index into SpeedButtons with its caption and size. Two sizes occur, 80 x
    // 40 and 65 x 25, and every case must share PopupMenus[1], the font and the non-flat look.
    const Case cases[] = {{1, "Sbutton1", 80, 40}, {30, "Button20", 80, 40},  {33, "最前一页", 65, 25},
                          {36, "关闭", 65, 25},    {45, "关     于", 80, 40}, {46, "窗体调节", 80, 40}};
    for (const Case& c : cases) {
        SpeedButton* button = Form3->SpeedButtons[c.number];
        EXPECT_EQ(button->caption(), QString::fromUtf8(c.caption)) << c.number;
        EXPECT_EQ(button->size(), QSize(c.width, c.height)) << c.number;
        EXPECT_EQ(button->popupMenu(), Form3->PopupMenus[1]) << c.number;
        EXPECT_EQ(button->font().name, "宋体");
        EXPECT_EQ(button->font().height, -13);
        EXPECT_FALSE(button->flat());
    }
    // Outside the buttons, each family checked here has its own popup menu, chosen by index.
    EXPECT_EQ(Form3->Images[8]->popupMenu(), Form3->PopupMenus[3]);
    EXPECT_EQ(Form3->Images[38]->popupMenu(), Form3->PopupMenus[5]);
    EXPECT_EQ(Form3->Labels[45]->popupMenu(), Form3->PopupMenus[4]);
    EXPECT_EQ(Form3->Memo1->popupMenu(), Form3->PopupMenus[6]);
    EXPECT_EQ(Form3->Panel1->popupMenu(), Form3->PopupMenus[8]);
    EXPECT_EQ(Form3->Images[2]->popupMenu(), Form3->PopupMenus[2]);
}

// The hints of the element components come with their switch off, so a played album shows none;
// the designer's option "显示控件注释" switches them on. The text box, which the option leaves
// alone, shows its hint.
TEST_F(MainWindowDescription, ElementsCarryTheirHintsSwitchedOff)
{
    start();
    // image(n) returns QWidget*, so every pair below has the same element type as the buttons,
    // labels and shapes.
    const auto image = [](int n) -> QWidget* { return Form3->Images[n]; };
    // Several controls share one hint text. SpeedButtons[37] and Labels[37] carry the same text as
    // image(45), so a hint can be found on more than one family.
    const std::pair<QWidget*, const char*> hints[] = {
        {Form3->SpeedButtons[1], "主按钮1"},
        {Form3->SpeedButtons[30], "副按钮20"},
        {image(8), "主图像1"},
        {image(37), "副图像20"},
        {image(7), "装饰图像5"},
        {Form3->Labels[10], "主标题10"},
        {Form3->Labels[11], "副标题1"},
        {Form3->Shapes[2], "装饰框架1"},
        {Form3->Shapes[3], "装饰框架2"},
        {Form3->Shapes[4], "装饰框架3"},
        {Form3->Shapes[5], "装饰框架4"},
        {Form3->Shapes[6], "装饰框架5"},
        {image(38), "标题"},
        {image(39), "最小化按钮"},
        {image(40), "关闭按钮"},
        {image(41), "上一页"},
        {image(42), "下一页"},
        {image(43), "最前一页"},
        {image(44), "最后一页"},
        {image(45), "介面转换按钮"},
        {image(46), "我的主页按钮"},
        {image(47), "给我写信按钮"},
        {image(48), "屏幕保护按钮"},
        {image(49), "启动图像"},
        {image(50), "附件按钮"},
        {image(51), "上一个"},
        {image(52), "下一个"},
        {image(53), "标题图像"},
        {image(54), "共享图像"},
        {image(55), "关于按钮"},
        {image(56), "页数"},
        {image(57), "系统设置按钮"},
        {image(58), "变化图像"},
        {image(59), "框架图像"},
        {image(60), "窗体调节按钮"},
        {image(61), "窗体调节按钮2"},
        {Form3->SpeedButtons[37], "介面转换按钮"},
        {Form3->Labels[37], "介面转换按钮"},
        {Form3->SpeedButtons[46], "窗体调节按钮"},
        {Form3->Labels[48], "窗体调节按钮"},
        {Form3->SpeedButtons[48], "窗体调节按钮2"},
        {Form3->Labels[49], "窗体调节按钮2"},
        // The start-up picture's button form has none.
        {Form3->SpeedButtons[41], ""},
    };
    // Every listed control must carry its exact tooltip and have showHint off. Memo1, checked
    // after the loop, is the one control here with showHint on.
    for (const auto& [control, hint] : hints) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(hint));
        EXPECT_FALSE(showHint(control));
    }
    EXPECT_EQ(Form3->Memo1->toolTip(), "文本框");
    EXPECT_TRUE(showHint(Form3->Memo1));

    // The option is set on Form6's menu item and then applied through Button10's click handler.
    // The loop that follows samples four controls from different families.
    Form6->N144->setChecked(true);
    Form3->Button10Click();
    for (QWidget* listed :
         {static_cast<QWidget*>(Form3->Shapes[2]), image(38), image(59), static_cast<QWidget*>(Form3->Labels[49])})
        EXPECT_TRUE(showHint(listed)) << listed->objectName().toStdString();
}

TEST_F(MainWindowDescription, HiddenButtonsCarryTheCaptionsReadAsFlags)
{
    start();
    // The captions are compared as exact text, so a changed caption fails; Button12 keeps its own
    // name as its caption.
    EXPECT_EQ(Form3->Button1->caption(), "转变");
    EXPECT_EQ(Form3->Button2->caption(), "转变2");
    EXPECT_EQ(Form3->Button7->caption(), "控件隐现");
    EXPECT_EQ(Form3->Button10->caption(), "注释");
    EXPECT_EQ(Form3->Button11->caption(), "哪一个按钮先按下");
    EXPECT_EQ(Form3->Button12->caption(), "Button12");
    // Timer1 is off after start while Timer4 already runs with a 10 ms interval. Timer3's 500 ms
    // interval is fixed, but its enabled state is not checked.
    EXPECT_FALSE(Form3->Timer1->enabled());
    EXPECT_TRUE(Form3->Timer4->enabled());
    EXPECT_EQ(Form3->Timer4->interval(), 10);
    EXPECT_EQ(Form3->Timer3->interval(), 500);
}

TEST_F(MainWindowDescription, BackgroundBorderAndSurfaceFillTheWindow)
{
    start();
    // The bounds are set first. Each of the three layers must then cover the whole 640 x 480 from
    // the origin.
    Form3->setBounds(0, 0, 640, 480);
    for (QWidget* w : {static_cast<QWidget*>(Form3->Images[1]), static_cast<QWidget*>(Form3->Shapes[1]),
                       static_cast<QWidget*>(Form3->Images[2])})
        EXPECT_EQ(w->geometry(), QRect(0, 0, 640, 480)) << w->objectName().toStdString();
    // Images[62] and Shapes[8] are children of Panel1, not of the window itself.
    EXPECT_EQ(Form3->Images[62]->parentWidget(), Form3->Panel1);
    EXPECT_EQ(Form3->Shapes[8]->parentWidget(), Form3->Panel1);
}

}  // namespace
