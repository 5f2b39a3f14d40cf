#include "link_tools_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "links/association_settings.h"
#include "links/tform10.h"
#include "support/screenshot.h"

namespace {

using AssociationSettings = LinkToolsTest;

QList<bool> ticks()
{
    QList<bool> list;
    for (int k = 1; k <= 6; ++k)
        list.append(Form10->CheckBoxes[k]->checked());
    return list;
}

TEST_F(AssociationSettings, ADesignWithoutTheSectionOpensClearAndOkWritesEveryKey)
{
    startLinkTools();
    Form10->CheckBoxes[2]->setChecked(true);
    Form10->ComboBox1->setItemIndex(3);
    openAssociationSettings();

    EXPECT_EQ(ticks(), QList<bool>(6, false));
    EXPECT_EQ(Form10->ComboBox1->text(), "默认");
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form14), static_cast<Form*>(Form15),
                         static_cast<Form*>(Form29)})
        EXPECT_FALSE(window->enabled()) << window->objectName().toStdString();
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_TRUE(Form10->visible());
    EXPECT_FALSE(saveScreenshot(Form10, "association_settings").isEmpty());

    const QString before = working();
    Form10->BitBtn2->click();
    EXPECT_EQ(undoCopy(), before);
    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n[form10]\r\ncheckbox1=0\r\ncheckbox2=0\r\ncheckbox3=0\r\ncheckbox4=0\r\n"
              "checkbox5=0\r\ncheckbox6=0\r\npage=0\r\n");
    EXPECT_FALSE(Form10->visible());
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form14->enabled());
    EXPECT_TRUE(Form29->enabled());
    EXPECT_TRUE(Form6->visible());
}

// The dialog shows the stored settings; OK writes the ticks and the list's item as they stand
// when it is pressed, through an INI object the activation opened afresh.
TEST_F(AssociationSettings, StoredSettingsAreShownAndRewritten)
{
    startLinkTools("[sys]\r\nkeep=false\r\n[form10]\r\ncheckbox1=1\r\ncheckbox4=1\r\npage=2\r\n");
    openAssociationSettings();
    EXPECT_EQ(ticks(), (QList<bool>{true, false, false, true, false, false}));
    EXPECT_EQ(Form10->ComboBox1->itemIndex(), 2);
    EXPECT_EQ(shared().CanvasIni->fileName(), folder.path() + "\\sys.dat");

    Form10->CheckBox1->setChecked(false);
    Form10->CheckBox3->setChecked(true);
    Form10->ComboBox1->setItemIndex(0);
    Form10->BitBtn2Click();
    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n[form10]\r\ncheckbox1=0\r\ncheckbox4=1\r\npage=0\r\ncheckbox2=0\r\n"
              "checkbox3=1\r\ncheckbox5=0\r\ncheckbox6=0\r\n");
}

// The close box writes nothing and takes no undo copy; the windows come back as after OK, and a
// designer pulled down to its docked place goes back up.
TEST_F(AssociationSettings, ClosingWithoutOkWritesNothing)
{
    startLinkTools();
    openAssociationSettings();
    Form10->CheckBox6->setChecked(true);
    Form6->setTop(-5);
    const QString before = working();
    Form10->closeForm();
    EXPECT_EQ(working(), before);
    EXPECT_FALSE(folder.exists("\\bak.dat"));
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form15->enabled());
}

}  // namespace
