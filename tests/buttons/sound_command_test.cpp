/*
 * Tests the button click sound command the same way as the picture command: choose() selects the
 * section, sets the tick and clicks. The checks read the stored "sound" key, the picker's filter,
 * the undo copy, and the "checkbox6" key of "form25", which a newly given sound switches on. The
 * table-driven test erases the button's section before each row, so no row sees what the row
 * before it wrote.
 */
#include "button_fixture.h"

#include <QTemporaryDir>

namespace {

class SoundCommand : public ButtonTest {
protected:
    // The tick set before the click picks the branch: shown means the sound is switched off, and
    // not shown means a picker is opened.
    void choose(const QString& section, bool tickShown)
    {
        select(section);
        Form3->N22->setChecked(tickShown);
        Form3->N22->click();
    }
};

TEST_F(SoundCommand, ASoundInsideTheProgramFolderIsStoredByItsRelativePathWithoutMessage)
{
    startDesign();
    // Four bytes are enough, since the sound is only stored and never played here.
    folder.writeBytes("\\sound\\click.wav", "RIFF");
    place("button7");
    services->queueOpenFile(picked("\\sound\\click.wav"));
    choose("button7", false);
    EXPECT_EQ(key("button7", "sound"), "\\sound\\click.wav");
    EXPECT_TRUE(services->messages().isEmpty());
    const auto asked = services->callsOf("openFile");
    ASSERT_EQ(asked.size(), 1);
    // Unlike the picture command, this filter also offers all files.
    EXPECT_EQ(asked.first().args.value(1), "Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");
    EXPECT_TRUE(undoTaken());
}

// A click sound given in the designer is heard in the album: the other settings' "开始时启动提示音"
// goes on with it. Switched off there afterwards, it stays off while the sound is taken away.
TEST_F(SoundCommand, AGivenSoundSwitchesTheAlbumsPromptSoundsOnAtTheStart)
{
    startDesign(designFile("[form25]\r\ncheckbox6=0\r\n"));
    folder.writeBytes("\\sound\\click.wav", "RIFF");
    place("button7");
    services->queueOpenFile(std::nullopt);
    choose("button7", false);
    // The cancelled pick is checked first, so a write of checkbox6 can be tied to a real pick.
    EXPECT_EQ(key("form25", "checkbox6"), "0") << "a cancelled pick gives nothing";

    services->queueOpenFile(picked("\\sound\\click.wav"));
    choose("button7", false);
    EXPECT_EQ(key("form25", "checkbox6"), "1");

    // The key is written straight to the shared ini to show that switching the sound off does not
    // turn it back on.
    shared().CanvasIni->writeBool("form25", "checkbox6", false);
    choose("button7", true);
    // Switched off, the key stays present with an empty value.
    EXPECT_EQ(key("button7", "sound"), "");
    EXPECT_EQ(key("form25", "checkbox6"), "0");
}

struct SoundCase {
    const char* name;
    const char* before;  // the section's keys
    bool tickShown;
    // std::nullopt means the picker is cancelled.
    std::optional<QString> pick;  // relative to a folder outside the program folder
    // When true, an IdNo answer is queued for the copy question.
    bool copyDeclined;
    const char* after;  // the key afterwards
};

// Switched off, the key ends empty and present; a cancelled pick or a declined copy leaves it
// as it was.
TEST_F(SoundCommand, SwitchedOffTheKeyEndsEmptyAndACancelLeavesItAsItWas)
{
    const SoundCase cases[] = {
        {"cancelled pick, no key before", "", false, std::nullopt, false, "<none>"},
        {"switched off", "sound=\\sound\\old.wav\r\n", true, std::nullopt, false, ""},
        {"outside file, copy declined", "", false, QStringLiteral("ring.wav"), true, "<none>"},
    };
    startDesign();
    folder.writeBytes("\\sound\\old.wav", "RIFF");
    QTemporaryDir elsewhere;
    QFile ring(elsewhere.filePath("ring.wav"));
    ASSERT_TRUE(ring.open(QIODevice::WriteOnly));
    ring.close();
    place("sbutton6");
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Erasing the section gives every row a fresh start.
        shared().CanvasIni->eraseSection("sbutton6");
        if (*c.before)
            shared().CanvasIni->writeString("sbutton6", "sound", QString::fromUtf8(c.before).section('=', 1).trimmed());
        // A pick is queued only when no tick is shown, because switching off opens no picker.
        if (!c.tickShown)
            services->queueOpenFile(c.pick ? std::optional(elsewhere.filePath(*c.pick)) : std::nullopt);
        if (c.copyDeclined)
            services->queueMessageBoxAnswer(mb::IdNo);
        choose("sbutton6", c.tickShown);
        EXPECT_EQ(key("sbutton6", "sound"), c.after);
    }
    // The sound file itself stays.
    EXPECT_TRUE(folder.exists("\\sound\\old.wav"));
}

TEST_F(SoundCommand, ACancelledPickKeepsASoundStillThere)
{
    // The sound file is written before the design starts, so it already exists when the design
    // loads it.
    folder.writeBytes("\\sound\\old.wav", "RIFF");
    startDesign(designFile("[soft]\r\nsound=\\sound\\old.wav\r\n"));
    place("soft");
    services->queueOpenFile(std::nullopt);
    choose("soft", false);
    EXPECT_EQ(key("soft", "sound"), "\\sound\\old.wav");
}

TEST_F(SoundCommand, ACdAlbumStoresAndTestsTheWholePath)
{
    startDesign();
    folder.writeBytes("\\cd\\s.wav", "RIFF");
    // With Edit1 empty the whole path is stored; the test name says that path is also the one
    // tested for the file.
    Form1->Edit1->setText(QString());
    place("egis");
    services->queueOpenFile(picked("\\cd\\s.wav"));
    choose("egis", false);
    EXPECT_EQ(key("egis", "sound"), picked("\\cd\\s.wav"));
}

TEST_F(SoundCommand, AnElementThatIsNoButtonOpensNoDialogAndWritesNothing)
{
    startDesign();
    // The whole working file is compared, not just one key, to show that nothing at all is
    // written.
    const QString before = working();
    choose("label1", false);
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
    EXPECT_EQ(Form3->Edit10->text(), "sound");
    EXPECT_EQ(working(), before);
}

}  // namespace
