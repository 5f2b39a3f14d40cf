/*
 * Checks playElementSound, which reads an element's sound key and plays the file only if it exists
 * and the gate allows. The gate depends on the sys keep key, Button11's caption, and whether the
 * [wav] caption matches SpeedButton38's caption; the table gives each mix and whether one play is
 * recorded.
 */
#include "specials_fixture.h"

#include "forms/tform15.h"

namespace {

using SoundGate = CanvasSpecialsTest;

TEST_F(SoundGate, ModeMuteMarkerAndPromptSwitchDecideWhetherASoundIsHeard)
{
    startCanvas();
    folder.writeText(QStringLiteral("\\sound\\click.wav"), QStringLiteral("RIFF"));
    // With keep exactly "true" a sound plays only when Button11's caption is empty and the two
    // captions are equal; "True" and a missing key both play with unequal captions, so the match
    // is case-sensitive.
    const struct {
        const char* keep;  // nullptr: no "keep" key
        const char* marker;
        const char* wavCaption;
        const char* switchCaption;
        bool plays;
    } cases[] = {
        {"false", "哪一个按钮先按下", "关闭提示音", "启动提示音", true},
        {"false", "Quellmark", "", "x", true},
        {"false", "", "", "x", true},
        {"false", "vask", "", "", false},
        {nullptr, "", "a", "b", true},
        {"True", "", "a", "b", true},
        {"true", "哪一个按钮先按下", "", "", false},
        {"true", "Quellmark", "", "", false},
        {"true", "", "关闭提示音", "关闭提示音", true},
        {"true", "", "关闭提示音", "启动提示音", false},
        {"true", "", "", "", true},
        {"true", "", "", "启动提示音", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keep ? c.keep : "(none)") + " " + c.marker + " " + c.switchCaption);
        if (c.keep)
            ini().writeString(QStringLiteral("sys"), QStringLiteral("keep"), QString::fromUtf8(c.keep));
        else
            ini().deleteKey(QStringLiteral("sys"), QStringLiteral("keep"));
        ini().writeString(QStringLiteral("wav"), QStringLiteral("caption"), QString::fromUtf8(c.wavCaption));
        Form3->Button11->setCaption(QString::fromUtf8(c.marker));
        Form15->SpeedButton38->setCaption(QString::fromUtf8(c.switchCaption));
        // The key is rewritten and the services cleared each case, so the count holds only this
        // call's plays.
        writeKeys(QStringLiteral("[shell]\r\nsound=\\sound\\click.wav\r\n"));
        services->clear();

        Form3->playElementSound(QStringLiteral("shell"), QStringLiteral("sound"));

        EXPECT_EQ(mediaPlays().size(), c.plays ? 1 : 0);
    }
}

TEST_F(SoundGate, OnlyAnExistingFileIsHandedToTheGate)
{
    startCanvas();
    folder.writeText(QStringLiteral("\\sound\\click.wav"), QStringLiteral("RIFF"));
    // This makes a folder named folder.wav, a path that exists but is no file, and it too must not
    // reach the gate.
    QDir().mkpath(folder.filePath(QStringLiteral("sound/folder.wav")));
    for (const char* value : {"", "\\sound\\missing.wav", "\\sound\\folder.wav"}) {
        SCOPED_TRACE(value);
        ini().writeString(QStringLiteral("shell"), QStringLiteral("sound"), QLatin1String(value));
        Form3->playElementSound(QStringLiteral("shell"), QStringLiteral("sound"));
    }
    EXPECT_TRUE(services->callsOf(QStringLiteral("media.open")).isEmpty());

    // A second sound replaces the first from its start.
    ini().writeString(QStringLiteral("shell"), QStringLiteral("sound"), QStringLiteral("\\sound\\click.wav"));
    Form3->playElementSound(QStringLiteral("shell"), QStringLiteral("sound"));
    // Each call opens the file again: two calls give two opens and two plays.
    Form3->playElementSound(QStringLiteral("shell"), QStringLiteral("sound"));
    EXPECT_EQ(services->callsOf(QStringLiteral("media.open")).size(), 2);
    EXPECT_EQ(mediaPlays().size(), 2);
}

}  // namespace
