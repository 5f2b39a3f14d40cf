// The property dialogs as a person sees them, filled as their openers fill them. The pictures are
// written to the screenshots folder to be looked at.
#include "dialogs_fixture.h"

#include "forms/tform23.h"
#include "forms/tform24.h"
#include "forms/tform4.h"
#include "forms/tform9.h"
#include "support/screenshot.h"

namespace {

using DialogScreenshots = DialogsTest;

// Each saveScreenshot is only checked to return a non-empty result; what the pictures show is left
// to be looked at.
TEST_F(DialogScreenshots, PropertyDialogs)
{
    startDesign();

    Form4->setCaption(QStringLiteral("Sbutton1"));
    Form4->Edit1->setText(QStringLiteral("40"));
    Form4->Edit2->setText(QStringLiteral("80"));
    Form4->Edit3->setText(QStringLiteral("120"));
    Form4->Edit4->setText(QStringLiteral("36"));
    Form4->Edit5->setText(QStringLiteral("主按钮1"));
    Form4->ComboBox1->setItemIndex(1);
    Form4->Shape1->setBrushColor(0x0000FF);
    EXPECT_FALSE(saveScreenshot(Form4, QStringLiteral("general_settings_size")).isEmpty());
    // The same fields, shown on the dialog's second tab.
    Form4->PageControl1->setActivePage(Form4->TabSheet2);
    EXPECT_FALSE(saveScreenshot(Form4, QStringLiteral("general_settings_button")).isEmpty());
    // The main window's title opener.
    Form4->setCaption(QStringLiteral("label3"));
    Form4->ComboBox1->hide();
    Form4->Label6->setCaption(QStringLiteral("背景色："));
    Form4->Shape1->setLeft(88);
    Form4->Shape1->setBrushColor(0xF0CAA6);
    EXPECT_FALSE(saveScreenshot(Form4, QStringLiteral("general_settings_title")).isEmpty());

    // Form9 is filled through its caption, five edits, two swatches and four lists before one
    // picture is taken.
    Form9->setCaption(QStringLiteral("Shape2"));
    Form9->Edit1->setText(QStringLiteral("65"));
    Form9->Edit2->setText(QStringLiteral("120"));
    Form9->Edit3->setText(QStringLiteral("30"));
    Form9->Edit4->setText(QStringLiteral("40"));
    Form9->Edit5->setText(QStringLiteral("2"));
    Form9->Shape1->setBrushColor(0xFFFFFF);
    Form9->Shape2->setBrushColor(0x800000);
    Form9->ComboBox4->setItemIndex(3);
    Form9->ComboBox3->setItemIndex(1);
    Form9->ComboBox2->setItemIndex(6);
    Form9->ComboBox1->setItemIndex(2);
    EXPECT_FALSE(saveScreenshot(Form9, QStringLiteral("frame_settings")).isEmpty());

    Form23->Edit1->setText(QStringLiteral("280"));
    Form23->Edit2->setText(QStringLiteral("280"));
    Form23->Edit3->setText(QStringLiteral("60"));
    Form23->Edit4->setText(QStringLiteral("200"));
    Form23->Shape1->setBrushColor(0x000080);
    Form23->Shape2->setBrushColor(0x008000);
    Form23->Shape3->setBrushColor(0xC0C0C0);
    Form23->Edit5->setText(QStringLiteral("1"));
    Form23->Edit6->setText(QStringLiteral("1"));
    Form23->Edit7->setText(QStringLiteral("150"));
    Form23->Edit8->setText(QStringLiteral("138"));
    // One picture for each of Form23's three tabs, each named with the tab's object name.
    for (TabSheet* page : {Form23->TabSheet1, Form23->TabSheet2, Form23->TabSheet3}) {
        Form23->PageControl1->setActivePage(page);
        EXPECT_FALSE(saveScreenshot(Form23, QStringLiteral("browser_settings_%1").arg(page->objectName())).isEmpty());
    }

    // Form24 is saved as it opens, then after N3Click and after N1Click, each saved under its own
    // name.
    EXPECT_FALSE(saveScreenshot(Form24, QStringLiteral("bulk_settings")).isEmpty());
    Form24->N3Click();
    EXPECT_FALSE(saveScreenshot(Form24, QStringLiteral("bulk_settings_arrangement")).isEmpty());
    Form24->N1Click();
    EXPECT_FALSE(saveScreenshot(Form24, QStringLiteral("bulk_settings_property")).isEmpty());
}

}  // namespace
