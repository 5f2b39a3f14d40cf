/*
 * Checks the bulk property command. give picks a type in ComboBox4 and runs its change handler so
 * ComboBox5 holds that type's rows. It then picks a row, sets the "反值" tick and presses Button2.
 * The setting is written to all thirty sections of the type, in the order typeSections lists them,
 * and applied to the thirty components: SpeedButtons[1..30], Images[8..37] or Labels[1..30]. Font
 * and file dialogs answer from queued replies, where std::nullopt stands for a cancel.
 */
#include "dialogs_fixture.h"

#include "dialogs/tform24.h"

#include <QDir>

namespace {

class BulkProperty : public DialogsTest {
protected:
    // The type's property list and row as the tutorial sets them, and the command.
    static void give(int type, int row, bool opposite = false)
    {
        Form24->ComboBox4->setItemIndex(type);
        // The change handler fills ComboBox5 with this type's rows, and the row index below counts
        // in that list.
        Form24->ComboBox4->onChange();
        Form24->ComboBox5->setItemIndex(row);
        Form24->CheckBox1->setChecked(opposite);
        Form24->Button2->click();
    }

    // The thirty sections of a type in their write order.
    static QStringList typeSections(const char* main, const char* sub)
    {
        // The ten mains are interleaved with the first ten subs, then subs 11 to 20 follow.
        // "sbutton" and "button" give sbutton1, button1, ..., sbutton10, button10, button11, ...,
        // button20.
        QStringList sections;
        for (int n = 1; n <= 10; ++n)
            sections << QLatin1String(main) + QString::number(n) << QLatin1String(sub) + QString::number(n);
        for (int n = 11; n <= 20; ++n)
            sections << QLatin1String(sub) + QString::number(n);
        return sections;
    }

    void expectEverywhere(const QStringList& sections, const QString& name, const QString& value) const
    {
        for (const QString& section : sections)
            EXPECT_EQ(key(section, name), value) << section.toStdString() << " " << name.toStdString();
    }

    static FontDef boldTwelvePoints()
    {
        FontDef font;
        font.name = QStringLiteral("黑体");
        font.setSize(12);
        font.bold = true;
        font.color = 0x0000FF;
        return font;
    }
};

TEST_F(BulkProperty, TheButtonsFontShowsOnAllThirtyAndIsWrittenInTheWriteOrder)
{
    startDesign();
    services->queueFont(boldTwelvePoints());
    give(0, 0);
    const QStringList sections = typeSections("sbutton", "button");
    // The sections appear in the file in the order they were written.
    QStringList written = ini().readSections();
    // [sys] comes from startDesign and stands before every written section.
    written.removeAll(QStringLiteral("sys"));
    EXPECT_EQ(written, sections);
    expectEverywhere(sections, "font.name", "黑体");
    expectEverywhere(sections, "font.size", "12");
    // A 12-point size is stored with a height of -16, and the colour 0x0000FF as the decimal 255.
    expectEverywhere(sections, "font.height", "-16");
    expectEverywhere(sections, "font.color", "255");
    expectEverywhere(sections, "font.style.fsbold", "1");
    expectEverywhere(sections, "font.style.fsitalic", "0");
    // button20 was not in the file before, so its nine keys are all that the font row writes
    // there.
    EXPECT_EQ(ini().readSection(QStringLiteral("button20")).size(), 9);
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(Form3->SpeedButtons[n]->font(), boldTwelvePoints()) << n;
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(BulkProperty, TheTitlesSecondFontIsOnlyWrittenAndStartsFromTheFontChosenLast)
{
    startDesign();
    // The shown font is kept to prove that row 0 changes Labels[7] while row 1 does not.
    const FontDef shown = Form3->Labels[7]->font();
    services->queueFont(boldTwelvePoints());
    give(2, 0);
    FontDef hover = boldTwelvePoints();
    hover.italic = true;
    services->queueFont(hover);
    give(2, 1, true);  // "反值" means nothing to a font

    const QStringList sections = typeSections("slabel", "label");
    // Row 1 writes keys with a 2 suffix. Italic appears only in those keys, which shows the first
    // font's keys were left alone.
    expectEverywhere(sections, "font.style.fsitalic2", "1");
    expectEverywhere(sections, "font.style.fsitalic", "0");
    expectEverywhere(sections, "font.name2", "黑体");
    EXPECT_EQ(Form3->Labels[7]->font(), boldTwelvePoints());
    EXPECT_NE(Form3->Labels[7]->font(), shown);

    const auto picks = services->callsOf(QStringLiteral("pickFont"));
    ASSERT_EQ(picks.size(), 2);
    // The first dialog opens on "宋体" at height -13. The second opens on the font picked just
    // before it, at height -16.
    EXPECT_EQ(picks[0].args, QStringList({"宋体", "-13"}));
    EXPECT_EQ(picks[1].args, QStringList({"黑体", "-16"}));

    // A cancelled font dialog changes nothing.
    const QString before = working();
    services->queueFont(std::nullopt);
    give(2, 0);
    EXPECT_EQ(working(), before);
}

TEST_F(BulkProperty, SoundsAreStoredRelativeToTheProgramFolderOrTakenAway)
{
    startDesign();
    // A real file under the temporary program folder, so the chosen path lies inside that folder.
    folder.writeText(QStringLiteral("\\sound\\a.wav"), QStringLiteral("x"));
    const QStringList images = typeSections("spicture", "picture");

    services->queueOpenFile(folder.filePath(QStringLiteral("\\sound\\a.wav")));
    give(1, 0);
    // The path is stored relative to the program folder, keeping its leading backslash. Image row
    // 0 writes the key sound2.
    expectEverywhere(images, "sound2", "\\sound\\a.wav");
    const auto dialogs = services->callsOf(QStringLiteral("openFile"));
    ASSERT_EQ(dialogs.size(), 1);
    // Argument 1 is the filter list and argument 3 the starting folder, taken from Form1's Edit4.
    // Afterwards the dialog's file name is left empty.
    EXPECT_EQ(dialogs[0].args.value(1), "Wav files(*.wav)|*.wav|Mp3 files(*.mp3)|*.mp3|all files(*.*)|*.*");
    EXPECT_EQ(dialogs[0].args.value(3), Form1->Edit4->text());
    EXPECT_TRUE(Form24->OpenDialog1.fileName().isEmpty());

    // A cancelled dialog leaves every key.
    services->queueOpenFile(std::nullopt);
    give(1, 0);
    expectEverywhere(images, "sound2", "\\sound\\a.wav");

    // "反值" takes the sound away without a dialog.
    services->clear();
    // With "反值" ticked, the row writes an empty sound2 on every section and opens no dialog.
    give(1, 0, true);
    expectEverywhere(images, "sound2", "");
    EXPECT_TRUE(services->callsOf(QStringLiteral("openFile")).isEmpty());

    services->queueOpenFile(folder.filePath(QStringLiteral("\\sound\\a.wav")));
    // Button row 2 writes the key sound rather than sound2.
    give(0, 2);
    expectEverywhere(typeSections("sbutton", "button"), "sound", "\\sound\\a.wav");
}

TEST_F(BulkProperty, ASoundOutsideTheProgramFolderIsRefusedWithTheElementPickersMessage)
{
    // label4 already holds a sound, so a refused pick must leave that value too.
    startDesign(QStringLiteral("[label4]\r\nsound=\\old.wav\r\n"));
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("b.wav"));
    QFile(outside).open(QIODevice::WriteOnly);
    const QString before = working();
    services->queueOpenFile(outside);
    // Label row 2 is a sound row. A file outside the program folder stops the command before any
    // write.
    give(2, 2);
    EXPECT_EQ(working(), before);
    EXPECT_EQ(services->callsOf(QStringLiteral("beep")).size(), 1);
    EXPECT_EQ(services->messages(), QStringList({"文件不在本软件目录内，请把文件复制到本软件目录内！"}));
}

TEST_F(BulkProperty, SwitchesAreSetOnTheComponentsAndWrittenEverywhere)
{
    startDesign();
    // Each case gives the type, row and tick, the sections and key it writes with the value
    // expected, and a check on each component. The hand cursor is stored as -21 and the default as
    // 0, and button row 4 writes the key Flat.
    const struct {
        int type;
        int row;
        bool opposite;
        const char* main;
        const char* sub;
        const char* key;
        const char* value;
        // These are captureless lambdas, so they convert to plain function pointers and the table
        // can stay a const aggregate.
        bool (*applied)(int n);
    } cases[] = {
        {0, 3, false, "sbutton", "button", "cursor", "-21",
         [](int n) { return Form3->SpeedButtons[n]->cursorId() == cursors::HandPoint; }},
        {0, 3, true, "sbutton", "button", "cursor", "0",
         [](int n) { return Form3->SpeedButtons[n]->cursorId() == cursors::Default; }},
        {0, 4, false, "sbutton", "button", "Flat", "1", [](int n) { return Form3->SpeedButtons[n]->flat(); }},
        {0, 4, true, "sbutton", "button", "Flat", "0", [](int n) { return !Form3->SpeedButtons[n]->flat(); }},
        {1, 2, false, "spicture", "picture", "AutoSize", "1", [](int n) { return Form3->Images[n + 7]->autoSize(); }},
        {1, 3, false, "spicture", "picture", "proportional", "1",
         [](int n) { return Form3->Images[n + 7]->proportional(); }},
        {1, 3, true, "spicture", "picture", "proportional", "0",
         [](int n) { return !Form3->Images[n + 7]->proportional(); }},
        {1, 4, false, "spicture", "picture", "cursor", "-21",
         [](int n) { return Form3->Images[n + 7]->cursorId() == cursors::HandPoint; }},
        {1, 5, true, "spicture", "picture", "Transparent", "0",
         [](int n) { return !Form3->Images[n + 7]->transparent(); }},
        {2, 3, true, "slabel", "label", "AutoSize", "0", [](int n) { return !Form3->Labels[n]->autoSize(); }},
        {2, 5, false, "slabel", "label", "Transparent", "1", [](int n) { return Form3->Labels[n]->transparent(); }},
    };
    // The cases run in order on one design. Several "反值" cases come right after the case that set
    // the same switch, so they show the switch taken back.
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.key).arg(c.type).arg(c.opposite).toStdString());
        give(c.type, c.row, c.opposite);
        expectEverywhere(typeSections(c.main, c.sub), QLatin1String(c.key), QLatin1String(c.value));
        for (int n = 1; n <= 30; ++n)
            EXPECT_TRUE(c.applied(n)) << n;
    }
}

TEST_F(BulkProperty, DeleteHidesAllThirtyAndTheFontStillReachesThem)
{
    startDesign();
    for (int n = 1; n <= 30; ++n)
        Form3->Labels[n]->show();
    // Row 6 deletes: each section gets visible=false and each label is hidden, even after all
    // thirty were shown.
    give(2, 6, true);
    const QStringList sections = typeSections("slabel", "label");
    expectEverywhere(sections, "visible", "false");
    for (int n = 1; n <= 30; ++n)
        EXPECT_FALSE(Form3->Labels[n]->visible()) << n;
    // label1 had no keys before, so this single key shows that delete writes nothing else. It is
    // listed as Visible while lookups of visible find it, so key lookups ignore case.
    EXPECT_EQ(ini().readSection(QStringLiteral("label1")), QStringList({"Visible"}));

    services->queueFont(boldTwelvePoints());
    give(2, 0);
    expectEverywhere(sections, "font.size", "12");
    EXPECT_EQ(Form3->Labels[25]->font(), boldTwelvePoints());
    EXPECT_FALSE(Form3->Labels[25]->visible());
}

TEST_F(BulkProperty, NoTypeOrNoRowDoesNothing)
{
    startDesign();
    services->clear();
    const QString before = working();
    // Three clicks follow: a typed caption with no type chosen, a chosen type with a typed row
    // caption, and row 7 of a replaced eight-row list while type 0 has six rows.
    Form24->ComboBox4->setText(QStringLiteral("选择控件"));
    Form24->ComboBox5->setItemIndex(1);
    Form24->Button2->click();
    Form24->ComboBox4->setItemIndex(1);
    Form24->ComboBox5->setText(QStringLiteral("属性选择"));
    Form24->Button2->click();
    // A row the type's list does not have.
    Form24->ComboBox4->setItemIndex(0);
    Form24->ComboBox5->setItems({"a", "b", "c", "d", "e", "f", "g", "h"});
    Form24->ComboBox5->setItemIndex(7);
    Form24->Button2->click();
    EXPECT_EQ(working(), before);
    // None of the three clicks writes the file or calls any service, not even a beep.
    EXPECT_TRUE(services->calls().isEmpty());
}

}  // namespace
