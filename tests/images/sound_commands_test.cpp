/*
 * Checks the image menu's two sound commands on a started canvas: N27 sets an element's sound key
 * and N26 its sound2 key. The first test runs a table of cases; each one resets the sound and
 * form25 checkbox6 keys, sets up a pick and calls chooseFrom with the prior check state. It then
 * checks the stored key, the checkbox6 key that a given sound sets, and how many pickers opened.
 * The second test shows that each command writes only its own key and leaves elements without
 * sounds untouched.
 */
#include "images_fixture.h"

namespace {

class SoundCommands : public ImagesTest {
protected:
    void SetUp() override
    {
        ImagesTest::SetUp();
        startCanvas();
    }
    // Holds b.wav outside the program folder, so picking it leads to the copy question.
    QTemporaryDir elsewhere;
};

TEST_F(SoundCommands, TheStoredSoundFollowsTheCheckStateAndWhatTheUserPicks)
{
    const QString outside = elsewhere.filePath(QStringLiteral("b.wav"));
    // A four-byte file is enough, since the checks are on keys and picks, not on the sound itself.
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();

    // None: a ticked item is unticked and no picker opens. Cancel: nothing is queued, so the
    // picker opens and returns no file.
    enum Pick { None, Cancel, Inside, OutsideCopied, OutsideNotCopied };
    const struct {
        bool checkedBefore;
        const char* before;  // nullptr: no key
        Pick pick;
        const char* after;
    } cases[] = {
        {true, "\\sound\\a.wav", None, ""},
        {false, nullptr, Cancel, "<none>"},
        {false, "\\sound\\a.wav", Cancel, "\\sound\\a.wav"},
        // A sound that is gone is kept by a cancel all the same.
        {false, "\\sound\\gone.wav", Cancel, "\\sound\\gone.wav"},
        {false, nullptr, Inside, "\\sound\\a.wav"},
        {false, "\\sound\\a.wav", OutsideCopied, "\\sound\\b.wav"},
        {false, "\\sound\\a.wav", OutsideNotCopied, "\\sound\\a.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(c.checkedBefore)
                         .arg(QLatin1String(c.before ? c.before : "-"))
                         .arg(c.pick)
                         .toStdString());
        // Both keys are deleted first, so each case starts from its own before value and checkbox6
        // shows only what this case set.
        ini().deleteKey(QStringLiteral("spicture2"), QStringLiteral("sound"));
        ini().deleteKey(QStringLiteral("form25"), QStringLiteral("checkbox6"));
        if (c.before)
            ini().writeString(QStringLiteral("spicture2"), QStringLiteral("sound"), QLatin1String(c.before));
        services->clear();
        switch (c.pick) {
        case None:
        case Cancel:
            break;
        case Inside:
            pickInFolder(QStringLiteral("\\sound\\a.wav"));
            break;
        case OutsideCopied:
            services->queueOpenFile(outside);
            services->queueMessageBoxAnswer(mb::IdYes);
            break;
        case OutsideNotCopied:
            // Another sound from elsewhere, whose copy is declined.
            folder.writeBytes(QStringLiteral("\\sound\\b.wav"), "an older b.wav");
            services->queueOpenFile(outside);
            services->queueMessageBoxAnswer(mb::IdNo);
            break;
        }

        chooseFrom(c.checkedBefore, QStringLiteral("spicture2"), Form3->N27);

        EXPECT_EQ(key(QStringLiteral("spicture2"), QStringLiteral("sound")), QLatin1String(c.after));
        // A sound given to the element switches the album's prompt sounds on at the start.
        const bool given = c.pick == Inside || c.pick == OutsideCopied;
        EXPECT_EQ(key(QStringLiteral("form25"), QStringLiteral("checkbox6")),
                  given ? QStringLiteral("1") : QStringLiteral("<none>"));
        // Every case but None opens exactly one picker, Cancel included.
        EXPECT_EQ(services->callsOf(QStringLiteral("openFile")).size(), c.pick == None ? 0 : 1);
        // The dialog's file name is empty after each case, so one pick does not carry into the
        // next.
        EXPECT_TRUE(Form3->OpenDialog1.fileName().isEmpty());
    }
    // Calls are cleared at the start of each case, so this reads the filter that the last case's
    // picker was given.
    EXPECT_EQ(services->callsOf(QStringLiteral("openFile")).value(0).args.value(1),
              QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*"));
}

TEST_F(SoundCommands, EachCommandWritesOnlyItsOwnKeyOfTheElementsItServes)
{
    // picture7 starts with both keys set, so each unticking command can be seen to empty its own
    // key and leave the other.
    writeKeys(QStringLiteral("[picture7]\r\nsound=\\sound\\a.wav\r\nsound2=\\sound\\a.wav\r\n"));
    chooseFrom(true, QStringLiteral("picture7"), Form3->N26);
    EXPECT_EQ(key(QStringLiteral("picture7"), QStringLiteral("sound2")), QString());
    EXPECT_EQ(key(QStringLiteral("picture7"), QStringLiteral("sound")), QStringLiteral("\\sound\\a.wav"));
    chooseFrom(true, QStringLiteral("picture7"), Form3->N27);
    EXPECT_EQ(key(QStringLiteral("picture7"), QStringLiteral("sound")), QString());

    // Decoration images and passive pictures have no sounds; their menu does not offer the
    // commands, which do nothing for them either.
    for (const char* section : {"pic1", "allpic", "wallforpic", "picforcaption"}) {
        SCOPED_TRACE(section);
        forgetUndoCopy();
        // Sets the current element and calls the click handlers directly, bypassing chooseFrom, so
        // the commands run on sections the menu would not offer them for.
        shared().CurrentElement = QLatin1String(section);
        Form3->N27->setChecked(false);
        Form3->N26->setChecked(false);
        Form3->N27Click();
        Form3->N26Click();
        EXPECT_EQ(key(QLatin1String(section), QStringLiteral("sound")), QStringLiteral("<none>"));
        EXPECT_EQ(key(QLatin1String(section), QStringLiteral("sound2")), QStringLiteral("<none>"));
        EXPECT_FALSE(undoCopyTaken());
    }
}

}  // namespace
