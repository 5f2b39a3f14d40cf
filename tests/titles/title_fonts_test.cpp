/*
 * Tests the font command N33 and the hover font command N34 on titles. services->queueFont sets
 * what the font dialog returns, and nullopt cancels it. The tests check which keys each command
 * writes, what the label shows, which font the dialog opens on, and that a cancel changes neither
 * the design, the undo copy nor the menu states.
 */
#include "titles_fixture.h"

namespace {

using TitleFonts = TitleTest;

// The nine stored font keys, in the order of the picked values below; the hover command appends
// "2" to each.
const char* const kFontKeys[] = {
    "font.charset",
    "font.color",
    "font.height",
    "font.name",
    "font.size",
    "font.style.fsbold",
    "font.style.fsitalic",
    "font.style.fsunderline",
    "font.style.fsstrikeout",
};

// Stored, this font reads charset 134, color -2147483630 (int(0x80000012)), height -19, name, size
// 14, bold 1, italic 1, underline 0 and strikeout 0.
FontDef boldItalicHei()
{
    FontDef font;
    font.name = QStringLiteral("黑体");
    font.setSize(14);
    font.charset = 134;
    font.color = int(0x80000012);
    font.bold = true;
    font.italic = true;
    return font;
}

// The font command writes the nine keys and the hover-font command the same keys with the
// suffix 2, each from the font the label then shows; neither touches the other's keys, and each
// section only its own label.
TEST_F(TitleFonts, EachCommandStoresThePickedFontUnderItsOwnKeys)
{
    const QStringList picked = {"134", "-2147483630", "-19", "黑体", "14", "1", "1", "0", "0"};
    startDesign(designFile("[label18]\r\nfont.size=9\r\nfont.size2=9\r\n[label19]\r\nfont.size=9\r\nfont.size2=9\r\n"));
    const FontDef untouched = Form3->Labels[27]->font();
    struct Run {
        const char* section;
        MenuItem* item;
        int label;
        QString written;
        QString kept;
    };
    // label18 is Labels[28] and label19 is Labels[29]. written is the suffix that the command
    // fills, and kept is the other command's suffix, which must stay as the design had it.
    const Run runs[] = {
        {"label18", Form3->N33, 28, "", "2"},
        {"label19", Form3->N34, 29, "2", ""},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.section);
        shared().CurrentElement = run.section;
        services->queueFont(boldItalicHei());
        run.item->click();
        EXPECT_EQ(Form3->Labels[run.label]->font(), boldItalicHei());
        for (int i = 0; i < 9; ++i) {
            const QString name = QLatin1String(kFontKeys[i]);
            EXPECT_EQ(key(run.section, name + run.written), picked.at(i)) << kFontKeys[i];
            EXPECT_EQ(key(run.section, name + run.kept), name == "font.size" ? "9" : "<none>") << kFontKeys[i];
        }
    }
    // label17, the neighbouring label, keeps its font, and no section is made for it.
    EXPECT_EQ(Form3->Labels[27]->font(), untouched);
    EXPECT_FALSE(ini().sectionExists("label17"));
}

// The dialog opens on what the label shows, its hover font included.
TEST_F(TitleFonts, TheDialogOpensOnTheFontTheLabelShows)
{
    startDesign();
    FontDef shown;
    shown.name = QStringLiteral("仿宋");
    shown.height = -21;
    Form3->Labels[3]->setFont(shown);
    shared().CurrentElement = "slabel3";
    // The dialog is cancelled, so only the name and height it was opened on are checked.
    services->queueFont(std::nullopt);
    Form3->N33->click();
    const auto asked = services->callsOf("pickFont");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).args, QStringList({"仿宋", "-21"}));
}

TEST_F(TitleFonts, ACancelledDialogChangesNothingAndTakesNoUndoCopy)
{
    startDesign(designFile("[slabel3]\r\nfont.name=宋体\r\n"));
    // N17 and N18 are set to opposite states to show that a cancel leaves both menu items as they
    // were.
    Form6->N17->setEnabled(false);
    Form6->N18->setEnabled(true);
    const QString before = working();
    const FontDef font = Form3->Labels[3]->font();
    shared().CurrentElement = "slabel3";
    services->queueFont(std::nullopt);
    Form3->N34->click();
    EXPECT_EQ(working(), before);
    EXPECT_FALSE(folder.exists("\\bak.dat"));
    EXPECT_EQ(Form3->Labels[3]->font(), font);
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_TRUE(Form6->N18->isEnabled());
}

}  // namespace
