/*
 * Tests the title commands on Form3 that open dialogs. General settings (N32) fills Form4 from the
 * live label, and the link command (N31) asks for an address through the services' input box for
 * the home page and email titles, or opens the link editor Form8 for a main title. Every test sets
 * shared().CurrentElement first because the commands act on it. The checks confirm that an open
 * dialog disables Form3 and Form29 and hides Form6 and Form7, and that opening one writes nothing
 * and takes no undo copy.
 */
#include "titles_fixture.h"

#include "forms/tform29.h"

#include "model/button_section.h"

#include <QDir>

namespace {

using TitleDialogs = TitleTest;

// label is the index in Form3->Labels that shows section; caption is the dialog title expected,
// with a capital S for main titles.
struct SettingsCase {
    const char* section;
    int label;
    const char* caption;
};

// The dialog is filled from the live label of the current title and named as its OK knows the
// title: the main titles with a capital S.
TEST_F(TitleDialogs, GeneralSettingsFillsTheDialogFromTheLabel)
{
    const SettingsCase cases[] = {
        {"slabel3", 3, "Slabel3"},
        {"label5", 15, "label5"},
        {"label12", 22, "label12"},
        {"pagelabel2", 33, "pagelabel2"},
        {"pagelabel1", 35, "pagelabel1"},
        {"pageforlabel", 45, "pageforlabel"},
        {"closeforlabel", 32, "closeforlabel"},
    };
    startDesign();
    const QString before = working();
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.section);
        // The combo box is shown and the shape is moved to 168 beforehand, so the hidden box and
        // the left of 88 prove that the dialog lays them out for a title.
        Form4->ComboBox1->show();
        Form4->Shape1->setLeft(168);
        Label* title = Form3->Labels[c.label];
        title->setAutoSize(false);
        // The values trace into the edits as follows, for label5: height 19 goes to Edit1, width
        // 61 + 15 = 76 to Edit2, top 0 to Edit3 and left -7 to Edit4.
        title->setBounds(-7, 0, 61 + c.label, 19);
        // Each case gets its own colour and caption, so a value left over from the previous case
        // cannot pass.
        title->setColor(0x123456 + c.label);
        title->setTransparent(true);
        title->setCaption(QStringLiteral("标题%1").arg(c.label));
        shared().CurrentElement = c.section;

        Form3->N32->click();

        EXPECT_EQ(Form4->windowTitle(), c.caption);
        EXPECT_EQ(Form4->Edit1->text(), "19");
        EXPECT_EQ(Form4->Edit2->text(), QString::number(61 + c.label));
        EXPECT_EQ(Form4->Edit3->text(), "0");
        EXPECT_EQ(Form4->Edit4->text(), "-7");
        EXPECT_EQ(Form4->Shape1->brushColor(), 0x123456 + c.label);
        EXPECT_EQ(Form4->Edit5->text(), QStringLiteral("标题%1").arg(c.label));
        EXPECT_TRUE(Form4->ComboBox1->isHidden());
        EXPECT_EQ(Form4->Label6->caption(), "背景色：");
        EXPECT_EQ(Form4->Shape1->left(), 88);
        EXPECT_TRUE(Form4->isVisible());
        EXPECT_FALSE(Form3->isEnabled());
        EXPECT_FALSE(Form29->isEnabled());
        EXPECT_FALSE(Form6->isVisible());
        EXPECT_FALSE(Form7->isVisible());
        // The dialog leaves Form3 disabled, so it is enabled again for the next case to see it go
        // off anew.
        Form3->setEnabled(true);
    }
    // Opening the dialog writes nothing and takes no undo copy.
    EXPECT_EQ(working(), before);
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(TitleDialogs, GeneralSettingsOnAnElementThatIsNoTitleLeavesTheFieldsAlone)
{
    startDesign();
    Form4->setCaption("picforcaption");
    Form4->Edit1->setText("5");
    // Section names are lower case elsewhere; "Slabel3" matches no title, so the caption and Edit1
    // set above stay as they are.
    shared().CurrentElement = "Slabel3";
    Form3->N32Click();
    EXPECT_EQ(Form4->windowTitle(), "picforcaption");
    EXPECT_EQ(Form4->Edit1->text(), "5");
    EXPECT_EQ(Form4->Label6->caption(), "背景色：");
}

struct AddressCase {
    const char* section;
    // nullopt leaves line at its old value, an empty string stores the default address, and any
    // other text is stored as typed, spaces included.
    std::optional<QString> typed;
    QString stored;
};

TEST_F(TitleDialogs, TheHomePageAndEmailTitlesTakeTheAddressAsTyped)
{
    const AddressCase cases[] = {
        {"htmforlabel", std::nullopt, QStringLiteral("old.example")},
        {"htmforlabel", QStringLiteral("http://a.example/ x"), QStringLiteral("http://a.example/ x")},
        {"htmforlabel", QString(), defaultHomePage()},
        {"mailforlabel", QString(), defaultMailAddress()},
        {"mailforlabel", QStringLiteral("me@a.example"), QStringLiteral("me@a.example")},
    };
    startDesign(designFile("[htmforlabel]\r\nline=old.example\r\n"));
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.section);
        services->clear();
        services->queueInput(c.typed);
        shared().CurrentElement = c.section;
        Form3->PopupMenus[4]->notifyChange();
        Form3->N31->click();
        const auto asked = services->callsOf("inputBox");
        ASSERT_EQ(asked.size(), 1);
        const bool home = QLatin1String(c.section) == QLatin1String("htmforlabel");
        // The input box gets a caption, a prompt and an empty default text, whatever the stored
        // line is.
        EXPECT_EQ(asked.at(0).args, QStringList({home ? "主页连接" : "E-mail",
                                                 home ? "请输入你要连接的网页地址：" : "请输入你的E-mail地址：", ""}));
        EXPECT_EQ(key(c.section, "line"), c.stored);
        if (c.typed) {
            // The shared LinkInputText is checked only when text was typed.
            EXPECT_EQ(shared().LinkInputText, *c.typed);
        }
    }
    EXPECT_FALSE(undoCopyTaken());
    EXPECT_FALSE(Form8->isVisible());
}

TEST_F(TitleDialogs, AMainTitleOpensTheLinkEditorLaidOutForTitles)
{
    QDir().mkpath(folder.filePath("DATA"));
    startDesign();
    shared().CurrentElement = "slabel10";
    Form3->PopupMenus[4]->notifyChange();
    Form3->N31->click();
    EXPECT_TRUE(services->errors().isEmpty());

    // The editor is named with a capital S, given the kind "slabel", and given "l100000", the same
    // prefix that main title 10's own page set uses.
    EXPECT_EQ(Form8->windowTitle(), "Slabel10");
    EXPECT_EQ(Form8->Label63->caption(), "slabel");
    EXPECT_EQ(Form8->Label64->caption(), "l100000");
    for (int row : {1, 2, 19, 20}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Form8->captionRowLabel(row)->caption(), QStringLiteral("Label%1的标题：").arg(row));
        EXPECT_FALSE(Form8->captionRowLabel(row)->isHidden());
        EXPECT_EQ(Form8->captionBox(row)->width(), 120);
        // The rows lie in two columns, so odd rows sit at left 160 (row 19) and even rows at 464
        // (row 20).
        EXPECT_EQ(Form8->captionBox(row)->left(), row % 2 ? 160 : 464);
        EXPECT_TRUE(Form8->pictureBox(row)->isHidden());
        EXPECT_TRUE(Form8->picturePicker(row)->isHidden());
        EXPECT_EQ(Form8->linkRowLabel(row)->caption(), QStringLiteral("Label%1:").arg(row));
    }
    // The editor is the only usable window of the design; no undo copy is taken.
    EXPECT_TRUE(Form8->isVisible());
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form29->isEnabled());
    EXPECT_FALSE(undoCopyTaken());
}

}  // namespace
