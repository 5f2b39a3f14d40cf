// Values written into desktop entries come back as they were when a desktop reads the entry,
// whatever they hold: no line break starts a key of its own, no "%" becomes a field code.
#include "platform/core/desktop_entry.h"

#include "support/desktop_entry_reading.h"
#include "support/qt_printers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryValues, ReadBackAsWrittenWhateverTheyHold)
{
    const QStringList values = {
        "春游 2024",
        " leading blank",
        "line one\nExec=sh -c 'touch /tmp/owned'\nX-A=",
        "tab\tand\rreturn",
        "back\\slash and \\n not a break",
        "50% off %f %u %%",
        "quotes \" ' ` and $HOME $(id)",
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const QString entry = "[Desktop Entry]\nName=" + desktopEntryValue(value)
                              + "\nExec=" + desktopExecValue({"/opt/my album/player", value}, "%k") + "\n";
        // A line break inside a value must come out escaped, so only three lines may remain: the
        // group heading, Name and Exec.
        ASSERT_EQ(entry.split(u'\n', Qt::SkipEmptyParts).size(), 3) << "one line per key";
        EXPECT_EQ(desktopentry::value(entry, "Name"), value);
        // The trailing "%k" field code is replaced by the given path, while every "%" inside the
        // value stays literal text.
        EXPECT_EQ(desktopentry::execArguments(desktopentry::value(entry, "Exec"), {"%k=/x/album.desktop"}),
                  (QStringList{"/opt/my album/player", value, "/x/album.desktop"}));
    }
}

TEST(DesktopEntryValues, ControlCharactersWithoutAnEscapeAreLeftOut)
{
    // The literal is split so that "\x01b" is not read as a single hex escape; the greedy escape
    // would otherwise swallow the letter.
    EXPECT_EQ(desktopEntryValue(QStringLiteral("a\x01"
                                               "b\x7f"
                                               "c")),
              "abc");
}

TEST(DesktopEntryValues, TheDesktopsOwnCheckerTakesTheEntry)
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // Skips rather than fails when the validator is absent, so the other tests still run.
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/install-deps.sh installs it)";
    QTemporaryDir folder;
    const QString path = folder.filePath("album.desktop");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString hostile = "out\nExec=sh -c 'x'\nX-A= 50% \"q\" $v";
    // The hostile text appears both as the Name and inside a shell-quoted command, so Name
    // escaping and Exec quoting are checked together.
    file.write(("[Desktop Entry]\nType=Application\nName=" + desktopEntryValue(hostile)
                + "\nExec=" + desktopExecValue({"sh", "-c", "exec ./" + shellQuoted(hostile), "sh"}, "%k") + "\n")
                   .toUtf8());
    file.close();
    QProcess check;
    check.start(validator, {path});
    // Waits at most ten seconds; a validator that hangs fails here.
    ASSERT_TRUE(check.waitForFinished(10000));
    // On failure, the validator's output is printed to show which key it rejected.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

}  // namespace
