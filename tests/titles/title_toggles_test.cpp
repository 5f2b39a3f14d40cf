/*
 * Tests the title popup menu's autosize, hand-cursor, transparency and click-sound items. Each
 * click writes its key into the section named by CurrentElement and changes the label on the
 * canvas at once. A title change leaves the undo copy bak.dat; a current element that is no title
 * leaves only that copy. The click-sound cases queue the file dialog's pick and the message box's
 * answer before the click, because the item asks for both while it runs.
 */
#include "titles_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using TitleToggles = TitleTest;

// One menu item: the key it writes, its stored values when on and off, and how the label shows the
// setting.
struct ToggleCase {
    const char* item;
    const char* key;
    const char* on;
    const char* off;
    bool (*shown)(const Label*);
};

// Each item ticks itself and its command stores what the label then shows; the key stays in the
// section when switched off. The page indicator title is switched like any other.
TEST_F(TitleToggles, AutosizeHandCursorAndTransparencyFollowTheTick)
{
    const ToggleCase cases[] = {
        {"N41", "autosize", "1", "0", [](const Label* l) { return l->autoSize(); }},
        {"N37", "cursor", "-21", "0", [](const Label* l) { return l->cursorId() == cursors::HandPoint; }},
        {"N38", "transparent", "1", "0", [](const Label* l) { return l->transparent(); }},
    };
    startDesign();
    for (const char* section : {"label7", "pageforlabel"}) {
        shared().CurrentElement = section;
        // Labels[17] is the canvas label of section label7, and Labels[45] is the label of the
        // page indicator.
        Label* title = section == QLatin1String("label7") ? Form3->Labels[17] : Form3->Labels[45];
        title->setAutoSize(false);
        for (const ToggleCase& c : cases) {
            SCOPED_TRACE(std::string(section) + " " + c.item);
            MenuItem* item = Form3->PopupMenus[4]->item(c.item);
            // Unticked first, so the first click always switches on, whatever the case before
            // left.
            item->setChecked(false);
            item->click();
            EXPECT_EQ(key(section, c.key), c.on);
            EXPECT_TRUE(c.shown(title));
            item->click();
            EXPECT_EQ(key(section, c.key), c.off);
            EXPECT_FALSE(c.shown(title));
        }
    }
    // Any title change made by these items leaves the undo copy beside the interface file.
    EXPECT_TRUE(undoCopyTaken());
}

TEST_F(TitleToggles, AutosizeGrowsTheTitleAtOnceAndTheStoredSizeStays)
{
    startDesign(designFile("[label7]\r\nheight=16\r\nwidth=20\r\n"));
    shared().CurrentElement = "label7";
    Label* title = Form3->Labels[17];
    title->setAutoSize(false);
    title->setCaption("一个比标题框长得多的标题");
    // The stored 20×16 and the label's bounds agree, so only autosize can change the size.
    title->setBounds(5, 5, 20, 16);
    Form3->N41->click();
    const QSize grown = title->size();
    EXPECT_EQ(grown, title->textExtent());
    EXPECT_GT(grown.width(), 20);
    Form3->N41->click();
    // Switching autosize off keeps the grown size on screen, and the stored width and height stay
    // 20 and 16.
    EXPECT_EQ(title->size(), grown);
    EXPECT_EQ(key("label7", "height"), "16");
    EXPECT_EQ(key("label7", "width"), "20");
}

TEST_F(TitleToggles, ACurrentElementThatIsNoTitleOnlyTakesTheUndoCopy)
{
    startDesign();
    // Differs from the title section label7 only in case, and the items treat it as no title.
    shared().CurrentElement = "Label7";
    const QString before = working();
    for (const char* item : {"N41", "N37", "N38", "N36"})
        Form3->PopupMenus[4]->item(item)->click();
    EXPECT_EQ(working(), before);
    // The undo copy holds the file as it was before the clicks.
    EXPECT_EQ(folder.readText("\\bak.dat"), before);
    // N36 asks for no sound file here.
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
}

// The album's slabel2 starts with the sound \old.wav, a.wav lies inside the program folder, and
// far.wav lies in a temporary folder outside it.
class ClickSound : public TitleToggles {
protected:
    void SetUp() override
    {
        TitleToggles::SetUp();
        startDesign(designFile("[slabel2]\r\nsound=\\old.wav\r\n"));
        touch("\\snd\\a.wav");
        QFile outsideFile(outside.filePath("far.wav"));
        ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
        outsideFile.write("RIFF....");
    }

    // Switches the click sound of the title on with the item, as a user's choice does.
    void switchOn(const char* section)
    {
        shared().CurrentElement = section;
        // Unticked, so the click switches the sound on and opens the file dialog.
        Form3->N36->setChecked(false);
        Form3->N36->click();
    }

    QTemporaryDir outside;
};

TEST_F(ClickSound, APickInsideTheProgramFolderIsStoredFromItsBackslash)
{
    services->queueOpenFile(folder.filePath("snd/a.wav"));
    switchOn("label3");
    // The picked path is stored from the program folder on: folder/snd/a.wav becomes \snd\a.wav.
    EXPECT_EQ(key("label3", "sound"), "\\snd\\a.wav");
    EXPECT_EQ(key("form25", "checkbox6"), "1") << "the album starts with its prompt sounds on";
    const auto opened = services->callsOf("openFile");
    ASSERT_EQ(opened.size(), 1);
    // The second argument of the open-file call is the dialog's filter.
    EXPECT_EQ(opened.at(0).args.at(1), "Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");
    EXPECT_TRUE(services->messages().isEmpty());
}

TEST_F(ClickSound, APickOutsideIsStoredOnlyAsTheCopyPlacedInside)
{
    services->queueOpenFile(outside.filePath("far.wav"));
    // Yes to the question about copying the file into the album folder.
    services->queueMessageBoxAnswer(mb::IdYes);
    switchOn("label3");
    // The copy goes into the sound subfolder under its own name, and the key names the copy, not
    // the file outside.
    EXPECT_EQ(key("label3", "sound"), "\\sound\\far.wav");
    EXPECT_EQ(folder.readBytes("\\sound\\far.wav"), QByteArray("RIFF...."));
    EXPECT_EQ(services->messages(),
              QStringList({QStringLiteral("复制 1 个文件到相册文件夹？\n它们将复制到“%1/sound”，保留原来的文件名。")
                               .arg(folder.path())}));

    // Without a copy the title keeps the sound it had.
    folder.writeBytes("\\sound\\far.wav", "another far.wav");
    services->queueOpenFile(outside.filePath("far.wav"));
    // No to the copy, so slabel2 keeps \old.wav even though a file of that name is already inside.
    services->queueMessageBoxAnswer(mb::IdNo);
    switchOn("slabel2");
    EXPECT_EQ(key("slabel2", "sound"), "\\old.wav");
}

TEST_F(ClickSound, ACancelledPickChangesNothing)
{
    const QString before = folder.readText("\\sys.dat");
    // An empty pick stands for a cancelled dialog.
    services->queueOpenFile(std::nullopt);
    switchOn("slabel2");
    EXPECT_EQ(key("slabel2", "sound"), "\\old.wav");
    services->queueOpenFile(std::nullopt);
    switchOn("label9");
    // A title that had no sound gets no sound key at all.
    EXPECT_FALSE(ini().valueExists("label9", "sound"));
    EXPECT_EQ(folder.readText("\\sys.dat"), before);
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(ClickSound, SwitchingOffEmptiesTheKeyAndForgetsTheLastPick)
{
    services->queueOpenFile(folder.filePath("snd/a.wav"));
    switchOn("label3");
    // The dialog remembers the last pick until the sound is switched off.
    ASSERT_FALSE(Form3->OpenDialog1.fileName().isEmpty());
    Form3->N36->click();
    EXPECT_FALSE(Form3->N36->checked());
    EXPECT_TRUE(ini().valueExists("label3", "sound"));
    // The key stays in the section but is emptied.
    EXPECT_EQ(key("label3", "sound"), "");
    EXPECT_TRUE(Form3->OpenDialog1.fileName().isEmpty());
}

}  // namespace
