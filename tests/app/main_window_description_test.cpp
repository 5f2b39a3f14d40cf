#include "forms/tform3.h"
#include "model/element_catalogue.h"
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
        if (entry.componentClass == ComponentClass::Window)
            continue;
        QWidget* widget = Form3->elementComponent(entry.section);
        ASSERT_NE(widget, nullptr) << entry.section.toStdString();
        EXPECT_EQ(widget->objectName(), entry.componentName);
        EXPECT_TRUE(widget->isHidden()) << entry.section.toStdString();
        ++components;
    }
    EXPECT_EQ(components, 10 + 20 + 10 + 20 + 10 + 20 + 5 + 5 + 12 + 2 + 7 + 14 * 3);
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
    const Case cases[] = {{1, "Sbutton1", 80, 40}, {30, "Button20", 80, 40}, {33, "最前一页", 65, 25},
                          {36, "关闭", 65, 25}, {45, "关     于", 80, 40}, {46, "窗体调节", 80, 40}};
    for (const Case& c : cases) {
        SpeedButton* button = Form3->SpeedButtons[c.number];
        EXPECT_EQ(button->caption(), QString::fromUtf8(c.caption)) << c.number;
        EXPECT_EQ(button->size(), QSize(c.width, c.height)) << c.number;
        EXPECT_EQ(button->popupMenu(), Form3->PopupMenus[1]) << c.number;
        EXPECT_EQ(button->font().name, "宋体");
        EXPECT_EQ(button->font().height, -13);
        EXPECT_FALSE(button->flat());
    }
    EXPECT_EQ(Form3->Images[8]->popupMenu(), Form3->PopupMenus[3]);
    EXPECT_EQ(Form3->Images[38]->popupMenu(), Form3->PopupMenus[5]);
    EXPECT_EQ(Form3->Labels[45]->popupMenu(), Form3->PopupMenus[4]);
    EXPECT_EQ(Form3->Memo1->popupMenu(), Form3->PopupMenus[6]);
    EXPECT_EQ(Form3->Panel1->popupMenu(), Form3->PopupMenus[8]);
    EXPECT_EQ(Form3->Images[2]->popupMenu(), Form3->PopupMenus[2]);
}

TEST_F(MainWindowDescription, HiddenButtonsCarryTheCaptionsReadAsFlags)
{
    start();
    EXPECT_EQ(Form3->Button1->caption(), "转变");
    EXPECT_EQ(Form3->Button2->caption(), "转变2");
    EXPECT_EQ(Form3->Button7->caption(), "控件隐现");
    EXPECT_EQ(Form3->Button10->caption(), "注释");
    EXPECT_EQ(Form3->Button11->caption(), "哪一个按钮先按下");
    EXPECT_EQ(Form3->Button12->caption(), "Button12");
    EXPECT_FALSE(Form3->Timer1->enabled());
    EXPECT_TRUE(Form3->Timer4->enabled());
    EXPECT_EQ(Form3->Timer4->interval(), 10);
    EXPECT_EQ(Form3->Timer3->interval(), 500);
}

TEST_F(MainWindowDescription, BackgroundBorderAndSurfaceFillTheWindow)
{
    start();
    Form3->setBounds(0, 0, 640, 480);
    for (QWidget* w : {static_cast<QWidget*>(Form3->Images[1]), static_cast<QWidget*>(Form3->Shapes[1]),
                       static_cast<QWidget*>(Form3->Images[2])})
        EXPECT_EQ(w->geometry(), QRect(0, 0, 640, 480)) << w->objectName().toStdString();
    EXPECT_EQ(Form3->Images[62]->parentWidget(), Form3->Panel1);
    EXPECT_EQ(Form3->Shapes[8]->parentWidget(), Form3->Panel1);
}

}  // namespace
