// The commands that fill a settings dialog from the interface file before they show it: what the
// dialog shows, and that its OK then stores what the file held.
#include "album_fixture.h"

#include "albumwindows/tform20.h"
#include "albumwindows/tform25.h"
#include "albumwindows/tform26.h"
#include "dialogs/tform24.h"

#include <QCheckBox>

#include <array>
#include <climits>

namespace {

// Fixture for the dialog openers, started in design mode by each test; it adds only a way to
// rewrite whole sections of the working interface file between cases.
class DialogOpeners : public AlbumWindowsTest {
protected:
    // The working interface file with the given sections holding only the keys of an INI text
    // ("[section]" and "key=value" lines separated by CR LF).
    void replaceSections(const QStringList& sections, const QString& text)
    {
        // The listed sections are erased first, so keys from an earlier case never carry into the
        // next; an empty text leaves them absent, which is how the "no section" and "fresh
        // section" cases are built.
        IniFile& ini = openedIni(shared().CanvasIni);
        for (const QString& section : sections)
            ini.eraseSection(section);
        // A key line before any header is written under an empty section name.
        QString section;
        // Splitting on CR LF with empty parts skipped drops the trailing separator. A key takes
        // everything after its first '=', so "a=b=c" stores "b=c" under "a".
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // The header's first and last characters are cut: "[form25]" gives "form25".
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.size() - 2);
            else
                ini.writeString(section, line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
};

// Each opener below disables these four album windows while its dialog shows and re-enables them
// when it closes; the object name says which window failed.
void expectAlbumWindowsEnabled(bool enabled)
{
    for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
        EXPECT_EQ(window->isEnabled(), enabled) << window->objectName().toStdString();
}

// Other settings: the keys in the order of the dialog's boxes XP_CheckBox1, CheckBox1 .. CheckBox8.
const std::array<const char*, 9> kOtherSettingsFlags = {"gif",       "checkbox1", "checkbox2", "checkbox3", "checkbox4",
                                                        "checkbox9", "checkbox6", "checkbox7", "checkbox8"};

// Same order as kOtherSettingsFlags, so CheckBox5 pairs with the key "checkbox9"; the key
// "checkbox5" holds the opacity number instead.
std::array<CheckBox*, 9> otherSettingsBoxes()
{
    TForm25* d = Form25;
    return {d->XP_CheckBox1, d->CheckBox1, d->CheckBox2, d->CheckBox3, d->CheckBox4,
            d->CheckBox5,    d->CheckBox6, d->CheckBox7, d->CheckBox8};
}

// Before each opening, every box is ticked, the scroll bar is set to 3 and the combo to 30, so
// each expectation proves the opener overwrote the widget from the file.
TEST_F(DialogOpeners, OtherSettingsShowTheFileAndOkStoresItUnchanged)
{
    struct Case {
        const char* name;
        const char* keys;
        std::array<bool, 9> flags;
        int opacity;
        int down;
    };
    // With no section, only CheckBox3 opens ticked, the opacity is 255 and the index 0. In
    // "words", checkbox2=true reads as off and checkbox6=7 as on.
    const Case cases[] = {
        {"every key",
         "[form25]\r\ngif=1\r\ncheckbox1=1\r\ncheckbox2=0\r\ncheckbox3=0\r\ncheckbox4=1\r\ncheckbox9=1\r\n"
         "checkbox6=0\r\ncheckbox7=1\r\ncheckbox8=1\r\ncheckbox5=180\r\ndown=12\r\n",
         {true, true, false, false, true, true, false, true, true},
         180,
         12},
        // A file without the section: the interface is remembered, as the played album reads it.
        {"no section", "", {false, false, false, true, false, false, false, false, false}, 255, 0},
        // Flags are numbers; the word "true" is off.
        {"words",
         "[form25]\r\ncheckbox2=true\r\ncheckbox6=7\r\n",
         {false, false, false, true, false, false, true, false, false},
         255,
         0},
    };
    // One design session serves all cases; only the [form25] section changes between them.
    startDesign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceSections({"form25"}, QString::fromUtf8(c.keys));
        for (CheckBox* box : otherSettingsBoxes())
            box->setChecked(true);
        Form25->ScrollBar1->setPosition(3);
        Form25->ComboBox1->setItemIndex(30);

        // The opener hides the designer and the palette (Form7) while the dialog is up.
        Form6->N10->click();
        EXPECT_TRUE(Form25->visible());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form7->visible());
        expectAlbumWindowsEnabled(false);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(otherSettingsBoxes()[i]->checked(), c.flags[i]) << kOtherSettingsFlags[i];
        EXPECT_EQ(Form25->ScrollBar1->position(), c.opacity);
        EXPECT_EQ(Form25->ComboBox1->itemIndex(), c.down);

        // OK writes each flag back as "1" or "0", so "checkbox6=7" returns as "1" and
        // "checkbox2=true" as "0".
        Form25->BitBtn1Click();
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(stored("form25", kOtherSettingsFlags[i]), c.flags[i] ? "1" : "0") << kOtherSettingsFlags[i];
        EXPECT_EQ(stored("form25", "checkbox5"), QString::number(c.opacity));
        EXPECT_EQ(stored("form25", "down"), QString::number(c.down));
        EXPECT_TRUE(Form6->visible());
        expectAlbumWindowsEnabled(true);
    }
}

// The other settings as the opener fills them, as a person sees them: every caption shows, and
// each box the design ticks looks ticked, unlike the boxes it leaves alone.
TEST_F(DialogOpeners, TheOtherSettingsShowWhatTheDesignSays)
{
    // This design ticks gif, checkbox3, checkbox9 and checkbox7; the other boxes stay unticked.
    startDesign(
        designFile("[form25]\r\ngif=1\r\ncheckbox3=1\r\ncheckbox9=1\r\ncheckbox7=1\r\ncheckbox5=120\r\ndown=3\r\n"));
    Form6->N10Click();
    const QImage shot = takeScreenshot(Form25, "openers_other_settings");
    EXPECT_TRUE(captionsNotShown(shot, Form25).isEmpty()) << captionsNotShown(shot, Form25).join(", ").toStdString();
    // The dark pixels of the box itself, the square at the left of a check box: its tick adds some.
    auto darkInBox = [&](QWidget* control) {
        // The control's rectangle in Form25 coordinates, which are the screenshot's pixel
        // coordinates; only its leftmost 20 columns, the square, are counted.
        const QRect place = placeIn(Form25, control);
        int dark = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x < place.left() + 20; ++x)
                dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        }
        return dark;
    };
    // INT_MAX and -1 mean that no box of that kind was seen, which the assertions below reject.
    int leastTicked = INT_MAX;
    int mostUnticked = -1;
    // Boxes hidden in the dialog are skipped, since they leave no pixels in the shot.
    for (QCheckBox* control : Form25->findChildren<QCheckBox*>()) {
        if (!control->isVisibleTo(Form25))
            continue;
        if (control->isChecked())
            leastTicked = qMin(leastTicked, darkInBox(control));
        else
            mostUnticked = qMax(mostUnticked, darkInBox(control));
    }
    ASSERT_NE(leastTicked, INT_MAX);
    ASSERT_NE(mostUnticked, -1);
    // The faintest ticked box must still be darker than the darkest unticked one.
    EXPECT_GT(leastTicked, mostUnticked) << "every ticked box shows its tick";
}

// Window-adjustment settings, opened from each form's popup.

// The dialog's fields in the order of the [form20] keys.
struct AdjustFields {
    // right and down are the two boxes that enable each half of the dialog; the extents are
    // compared as edit text, so "-7" stays "-7".
    bool right;
    const char* extent;
    int appear;
    bool move;
    bool down;
    const char* extent2;
    int appear2;
    bool move2;
};

TEST_F(DialogOpeners, WindowAdjustSettingsShowTheFileWithEachHalfEnabledByItsBox)
{
    struct Case {
        const char* name;
        const char* keys;
        const char* element;
        // A function rather than a pointer, because the cases are built before startDesign creates
        // Form3's menu items.
        MenuItem* (*item)();
        AdjustFields shown;
    };
    // A fresh section opens with both directions ticked, both extents "0" and both combos at 0.
    const Case cases[] = {
        // A fresh section shows both directions on, which the adjustment itself does not apply.
        {"fresh section", "", "formbutton", [] { return Form3->N83; }, {true, "0", 0, false, true, "0", 0, false}},
        {"stored",
         "[form20]\r\nright=0\r\nextent=40\r\nappear=6\r\nmove=1\r\ndown=1\r\nextent2=51\r\nappear2=10\r\nmove2=0\r\n",
         "formpic",
         [] { return Form3->N68; },
         {false, "40", 6, true, true, "51", 10, false}},
        {"downward off",
         "[form20]\r\nright=1\r\nextent=-7\r\nappear=5\r\nmove=0\r\ndown=0\r\nextent2=3\r\nappear2=0\r\nmove2=1\r\n",
         "formlabel",
         [] { return Form3->N82; },
         {true, "-7", 5, false, false, "3", 0, true}},
    };
    startDesign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceSections({"form20"}, QString::fromUtf8(c.keys));
        TForm20* d = Form20;
        // Each widget is preset against what the case expects (boxes inverted, edits "999", combos
        // 2), so a field the opener left alone fails.
        d->CheckBox1->setChecked(!c.shown.right);
        d->CheckBox3->setChecked(!c.shown.down);
        d->Edit1->setText("999");
        d->Edit2->setText("999");
        d->ComboBox1->setItemIndex(2);
        d->ComboBox2->setItemIndex(2);

        // The popup offers the item over the adjust element of its form.
        shared().CurrentElement = c.element;
        c.item()->setItemVisible(true);
        c.item()->click();
        EXPECT_TRUE(d->visible());
        EXPECT_FALSE(Form3->isEnabled());
        EXPECT_FALSE(Form29->isEnabled());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form7->visible());
        EXPECT_EQ(d->CheckBox1->checked(), c.shown.right);
        EXPECT_EQ(d->Edit1->text(), c.shown.extent);
        EXPECT_EQ(d->ComboBox1->itemIndex(), c.shown.appear);
        EXPECT_EQ(d->CheckBox2->checked(), c.shown.move);
        EXPECT_EQ(d->CheckBox3->checked(), c.shown.down);
        EXPECT_EQ(d->Edit2->text(), c.shown.extent2);
        EXPECT_EQ(d->ComboBox2->itemIndex(), c.shown.appear2);
        EXPECT_EQ(d->CheckBox4->checked(), c.shown.move2);
        // A half's label, edit, combo and move box are enabled exactly when its box is ticked; in
        // "stored", right=0 disables Label1 through CheckBox2.
        for (QWidget* control :
             std::initializer_list<QWidget*>{d->Label1, d->Edit1, d->Label3, d->ComboBox1, d->CheckBox2})
            EXPECT_EQ(control->isEnabled(), c.shown.right) << control->objectName().toStdString();
        for (QWidget* control :
             std::initializer_list<QWidget*>{d->Label2, d->Edit2, d->Label4, d->ComboBox2, d->CheckBox4})
            EXPECT_EQ(control->isEnabled(), c.shown.down) << control->objectName().toStdString();

        // BitBtn2 is this dialog's OK, unlike BitBtn1 in the other settings.
        d->BitBtn2Click();
        const auto flag = [](bool on) { return QString(on ? "1" : "0"); };
        EXPECT_EQ(stored("form20", "right"), flag(c.shown.right));
        EXPECT_EQ(stored("form20", "extent"), c.shown.extent);
        EXPECT_EQ(stored("form20", "appear"), QString::number(c.shown.appear));
        EXPECT_EQ(stored("form20", "move"), flag(c.shown.move));
        EXPECT_EQ(stored("form20", "down"), flag(c.shown.down));
        EXPECT_EQ(stored("form20", "extent2"), c.shown.extent2);
        EXPECT_EQ(stored("form20", "appear2"), QString::number(c.shown.appear2));
        EXPECT_EQ(stored("form20", "move2"), flag(c.shown.move2));
        EXPECT_TRUE(Form6->visible());
    }
}

TEST_F(DialogOpeners, WindowAdjustSettingsOnAnEnlargedWindowTakeTheEnlargementBackFirst)
{
    // Extents of 40 across and 20 down, applied by SpeedButton46.
    startDesign(designFile("[form20]\r\nright=1\r\nextent=40\r\nmove=0\r\ndown=1\r\nextent2=20\r\nmove2=0\r\n"));
    const QSize designed = Form3->size();
    Form3->SpeedButton46Click();
    // A 400 x 300 design grows to 440 x 320 here.
    ASSERT_EQ(Form3->size(), designed + QSize(40, 20));
    // Opening the settings shrinks the window back to its designed size before the dialog shows
    // the stored extents.
    Form3->N83Click();
    EXPECT_EQ(shared().WindowAdjustState, 2);
    EXPECT_EQ(Form3->size(), designed);
    EXPECT_EQ(Form20->Edit1->text(), "40");
    EXPECT_EQ(Form20->Edit2->text(), "20");
    // An empty path means that no screenshot was saved.
    EXPECT_FALSE(saveScreenshot(Form20, "openers_window_adjust").isEmpty());
}

// Full-screen settings: only a window that fills the screen asks for a resolution.

TEST_F(DialogOpeners, FullScreenSettingsOpenOnlyWhenAWindowFillsTheScreen)
{
    struct Case {
        const char* keys;
        bool opens;
    };
    // form3 counts on align=alclient alone; form1 and form2 need visible=1 as well, and "true" is
    // not a number, so it counts as hidden.
    const Case cases[] = {
        {"", false},
        {"[form3]\r\nalign=alclient\r\n", true},
        {"[form1]\r\nalign=alclient\r\nvisible=0\r\n", false},
        {"[form1]\r\nalign=alclient\r\nvisible=1\r\n", true},
        {"[form2]\r\nalign=alclient\r\nvisible=true\r\n", false},  // a flag is a number
        {"[form2]\r\nalign=alclient\r\nvisible=1\r\n", true},
        {"[form5]\r\nalign=alclient\r\nvisible=1\r\n", true},
        {"[form5]\r\nalign=auto\r\nvisible=1\r\n[form3]\r\nalign=alnone\r\n", false},
    };
    startDesign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // All four sections are erased each time, so only the case's own keys decide.
        replaceSections({"form1", "form2", "form3", "form5"}, QString::fromUtf8(c.keys));
        // Cleared so that beeps and messages are counted per case.
        services->clear();
        // Set to -5 so the move is visible: when nothing opens, the designer ends at -65, 60
        // higher.
        Form6->setTop(-5);
        Form5->setEnabled(true);
        Form6->N145->click();
        // One beep whether the dialog opens or not.
        EXPECT_EQ(callsOf("beep"), 1);
        EXPECT_EQ(Form26->visible(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(services->messages().isEmpty());
            EXPECT_FALSE(Form5->isEnabled());
            EXPECT_FALSE(Form6->visible());
            expectAlbumWindowsEnabled(false);
            // Closing the dialog re-enables Form5, which its opening disabled.
            Form26->closeForm();
            EXPECT_TRUE(Form5->isEnabled());
        } else {
            EXPECT_EQ(services->messages(), QStringList({"你的当前设置不需要用到全屏设置！"}));
            EXPECT_EQ(Form6->top(), -65);
            EXPECT_TRUE(Form6->visible());
            EXPECT_TRUE(Form7->visible());
        }
        expectAlbumWindowsEnabled(true);
    }
}

// Bulk settings: a canvas click while the dialog is open places nothing.

TEST_F(DialogOpeners, BulkSettingsDisarmThePaletteAndTakeTheScreen)
{
    startDesign();
    // The palette is armed with an element as it would be mid-placement; the opener resets Label1
    // to "clear" and both buttons to their default captions, so a canvas click while the dialog is
    // open places nothing.
    Form7->Label1->setCaption("sbutton3");
    Form7->SpeedButton1->setCaption("Sbutton3");
    Form7->SpeedButton2->setCaption("Button4");
    Form6->N44->click();
    EXPECT_EQ(Form7->Label1->caption(), "clear");
    EXPECT_EQ(Form7->SpeedButton1->caption(), "主按钮");
    EXPECT_EQ(Form7->SpeedButton2->caption(), "副按钮");
    EXPECT_TRUE(Form24->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    expectAlbumWindowsEnabled(false);
    Form24->closeForm();
    EXPECT_TRUE(Form6->visible());
    expectAlbumWindowsEnabled(true);
}

}  // namespace
