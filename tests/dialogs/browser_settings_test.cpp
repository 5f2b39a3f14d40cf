/*
 * Tests the browser settings dialog, Form23. OK writes the nine picshell keys and form22's size,
 * then gives Form3's Panel1 and Shapes[7]/[8] the dialog's values. Form3's N74 command fills the
 * dialog from the panel and the stored size, so an immediate OK keeps everything. A non-numeric
 * pen width stops OK partway with the dialog still open. Closing writes nothing and re-enables and
 * shows the designer's windows. Each colour swatch takes its colour from the queued colour-picker
 * answer.
 */
#include "dialogs_fixture.h"

#include "dialogs/tform23.h"
#include "forms/tform22.h"
#include "forms/tform29.h"
#include "support/screenshot.h"

namespace {

using BrowserSettings = DialogsTest;

// The dialog as the browser's "一般设置" leaves it, then the user's changes.
void fillDialog()
{
    // Edit1 to Edit4 are height, width, top and left: the first test expects Panel1 at QRect(34,
    // 12, 250, 300) from left 34, top 12, width 250 and height 300.
    Form23->Edit1->setText(QStringLiteral("300"));
    Form23->Edit2->setText(QStringLiteral("250"));
    Form23->Edit3->setText(QStringLiteral("12"));
    Form23->Edit4->setText(QStringLiteral("34"));
    // The stored keys are these ints in decimal: 0x0000FF is color1 "255", 0x00FF00 is color2
    // "65280", 0xFF0000 is color "16711680". Shape3 becomes the panel colour, Shape1 the pen of
    // Shapes[8] and Shape2 the pen of Shapes[7].
    Form23->Shape1->setBrushColor(0x0000FF);
    Form23->Shape2->setBrushColor(0x00FF00);
    Form23->Shape3->setBrushColor(0xFF0000);
    // Edit5 and Edit6 are pen1 and pen2, the pen widths of Shapes[8] and Shapes[7]. Edit7 and
    // Edit8 become form22's height and width.
    Form23->Edit5->setText(QStringLiteral("3"));
    Form23->Edit6->setText(QStringLiteral("2"));
    Form23->Edit7->setText(QStringLiteral("160"));
    Form23->Edit8->setText(QStringLiteral("140"));
    Form23->showForm();
}

// The nine picshell keys, in the order readSection must report them. With form22's width and
// height they make the eleven keys of the first test's name.
const QStringList kBrowserKeys = {"height", "width", "top", "left", "color1", "color2", "color", "pen1", "pen2"};

TEST_F(BrowserSettings, OkWritesTheElevenKeysAndGivesThePanelTheDialogsValues)
{
    startDesign();
    const QSize smallBrowser = Form22->size();
    Form3->setEnabled(false);
    fillDialog();
    Form23->BitBtn1->click();

    EXPECT_TRUE(undoCopyTaken());
    EXPECT_EQ(ini().readSection(QStringLiteral("picshell")), kBrowserKeys);
    const QStringList values = {"300", "250", "12", "34", "255", "65280", "16711680", "3", "2"};
    for (int i = 0; i < kBrowserKeys.size(); ++i)
        EXPECT_EQ(key("picshell", kBrowserKeys[i]), values[i]) << kBrowserKeys[i].toStdString();
    // Only width and height belong in form22, width first.
    EXPECT_EQ(ini().readSection(QStringLiteral("form22")), QStringList({"width", "height"}));
    EXPECT_EQ(key("form22", "width"), "140");
    EXPECT_EQ(key("form22", "height"), "160");

    EXPECT_EQ(Form3->Panel1->geometry(), QRect(34, 12, 250, 300));
    EXPECT_EQ(Form3->Panel1->color(), 0xFF0000);
    EXPECT_EQ(Form3->Shapes[8]->penWidth(), 3);
    EXPECT_EQ(Form3->Shapes[8]->penColor(), 0x0000FF);
    EXPECT_EQ(Form3->Shapes[7]->penWidth(), 2);
    EXPECT_EQ(Form3->Shapes[7]->penColor(), 0x00FF00);
    // The small browser takes its size when an interface file is applied next.
    EXPECT_EQ(Form22->size(), smallBrowser);
    EXPECT_FALSE(Form23->visible());
    EXPECT_TRUE(Form3->isEnabled());
}

// "一般设置" fills the dialog from the panel as it shows and the small browser's size from the
// file; OK right after it stores those same values.
TEST_F(BrowserSettings, TheBrowsersCommandFillsTheDialogSoThatOkKeepsEverything)
{
    struct Case {
        const char* name;
        bool sizeStored;
        const char* height;
        const char* width;
    };
    const Case cases[] = {
        {"stored size", true, "160", "140"},
        {"no size stored", false, "150", "138"},
    };
    startDesign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ini().eraseSection(QStringLiteral("form22"));
        if (c.sizeStored) {
            ini().writeInteger(QStringLiteral("form22"), QStringLiteral("width"), 140);
            ini().writeInteger(QStringLiteral("form22"), QStringLiteral("height"), 160);
        }
        Panel* panel = Form3->Panel1;
        panel->setBounds(34, 12, 250, 300);
        // The high bit makes this a negative int: 0x80000000 is -2147483648, plus 15 gives
        // -2147483633, the value expected for the colour key below.
        panel->setColor(int(0x8000000F));
        Form3->Shapes[8]->setPenWidth(3);
        Form3->Shapes[8]->setPenColor(0x0000FF);
        Form3->Shapes[7]->setPenWidth(2);
        Form3->Shapes[7]->setPenColor(0x00FF00);
        // These stale texts and the black Shape3 show that N74 overwrites the dialog rather than
        // leaving earlier contents in place.
        for (Edit* edit : {Form23->Edit1, Form23->Edit5, Form23->Edit7})
            edit->setText(QStringLiteral("1"));
        Form23->Shape3->setBrushColor(0);

        Form3->N74->click();
        EXPECT_TRUE(Form23->visible());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form7->visible());
        EXPECT_FALSE(Form3->isEnabled());
        const QStringList shown = {Form23->Edit1->text(), Form23->Edit2->text(), Form23->Edit3->text(),
                                   Form23->Edit4->text(), Form23->Edit5->text(), Form23->Edit6->text(),
                                   Form23->Edit7->text(), Form23->Edit8->text()};
        // With no stored form22 size, the dialog shows height 150 and width 138, and OK then
        // stores those.
        EXPECT_EQ(shown, QStringList({"300", "250", "12", "34", "3", "2", c.height, c.width}));
        EXPECT_EQ(Form23->Shape1->brushColor(), 0x0000FF);
        EXPECT_EQ(Form23->Shape2->brushColor(), 0x00FF00);
        EXPECT_EQ(Form23->Shape3->brushColor(), int(0x8000000F));
        if (c.sizeStored) {
            for (TabSheet* page : {Form23->TabSheet1, Form23->TabSheet2, Form23->TabSheet3}) {
                Form23->PageControl1->setActivePage(page);
                EXPECT_FALSE(saveScreenshot(Form23, "openers_browser_settings_" + page->objectName()).isEmpty());
            }
        }

        // The panel's values pass through the dialog unchanged, so OK leaves the panel as it was.
        Form23->BitBtn1->click();
        const QStringList values = {"300", "250", "12", "34", "255", "65280", "-2147483633", "3", "2"};
        for (int i = 0; i < kBrowserKeys.size(); ++i)
            EXPECT_EQ(key("picshell", kBrowserKeys[i]), values[i]) << kBrowserKeys[i].toStdString();
        EXPECT_EQ(key("form22", "height"), c.height);
        EXPECT_EQ(key("form22", "width"), c.width);
        EXPECT_EQ(panel->geometry(), QRect(34, 12, 250, 300));
        EXPECT_EQ(panel->color(), int(0x8000000F));
        EXPECT_TRUE(Form3->isEnabled());
    }
}

TEST_F(BrowserSettings, ALetterInAPenWidthEndsOkThereAndLeavesThePanel)
{
    startDesign();
    Form3->Panel1->setBounds(1, 2, 84, 41);
    Form3->Shapes[7]->setPenWidth(1);
    fillDialog();
    Form23->Edit6->setText(QStringLiteral("2a"));
    Form23->BitBtn1->click();
    // Writing stops at pen2: the first eight keys are stored, form22 is not written, the panel and
    // Shapes[7] keep their old values, the dialog stays open and exactly one error is reported.
    EXPECT_EQ(ini().readSection(QStringLiteral("picshell")), kBrowserKeys.mid(0, 8));
    EXPECT_FALSE(ini().sectionExists(QStringLiteral("form22")));
    EXPECT_EQ(Form3->Panel1->geometry(), QRect(1, 2, 84, 41));
    EXPECT_EQ(Form3->Shapes[7]->penWidth(), 1);
    EXPECT_TRUE(Form23->visible());
    EXPECT_EQ(services->errors().size(), 1);
}

TEST_F(BrowserSettings, ClosingWritesNothingAndGivesTheDesignerItsWindowsBack)
{
    startDesign();
    // Whichever window was designed, the main and sprite windows come back.
    Form6->Label1->setCaption(QStringLiteral("4"));
    Form3->setEnabled(false);
    Form29->setEnabled(false);
    Form6->hide();
    Form7->hide();
    // After closing, Form6's top is expected to move from -5 to -63.
    Form6->setTop(-5);
    fillDialog();
    const QString before = working();
    Form23->closeForm();
    EXPECT_EQ(working(), before);
    EXPECT_FALSE(undoCopyTaken());
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form29->isEnabled());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
    EXPECT_EQ(Form6->top(), -63);
}

TEST_F(BrowserSettings, EachSwatchPicksItsOwnColour)
{
    startDesign();
    // Each entry pairs a swatch with its mouse-down handler, called below through a
    // member-function pointer.
    const struct {
        Shape* swatch;
        void (TForm23::*press)();
    } swatches[] = {
        {Form23->Shape1, &TForm23::Shape1MouseDown},
        {Form23->Shape2, &TForm23::Shape2MouseDown},
        {Form23->Shape3, &TForm23::Shape3MouseDown},
    };
    for (const auto& s : swatches) {
        // All three swatches are reset to one colour, so a change on a neighbouring swatch would
        // show.
        for (const auto& other : swatches)
            other.swatch->setBrushColor(0x101010);
        // The queued colour answers the colour picker that the press opens.
        services->queueColor(0x202020);
        (Form23->*s.press)();
        for (const auto& other : swatches)
            EXPECT_EQ(other.swatch->brushColor(), other.swatch == s.swatch ? 0x202020 : 0x101010);
        // An empty answer stands for a cancelled pick, which leaves the swatch's colour as it was.
        services->queueColor(std::nullopt);
        (Form23->*s.press)();
        EXPECT_EQ(s.swatch->brushColor(), 0x202020);
    }
}

}  // namespace
