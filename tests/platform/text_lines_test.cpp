#include "model/text_page.h"
#include "platform/core/file_ops.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"
#include "viewer/lyrics_file.h"

#include <gtest/gtest.h>

namespace {

// A byte of the code page that is no character, as the decoder keeps it.
QString stray(uchar byte)
{
    return QChar(char16_t(0xDC00 + byte));
}

// An editor's text splits at every kind of break, also when it holds a stray byte of a page it
// was filled from (the memo's text became one line, breaks included).
TEST(EditorTextLines, EndAtEachKindOfBreakAndStartNoneAfterTheLast)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\r\nb\r\r", {"a", "", "b", ""}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"第一行" + stray(0x81) + "\r\n" + stray(0xff), {"第一行" + stray(0x81), stray(0xff)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(editorTextLines(c.text), c.lines);
    }
}

// Files found by fuzzing: a byte of the code page that is no character, just before a line end,
// made the whole file one line (CR and LF included) for every reader of text pages and lyrics.
TEST(TextFileLines, FilesWithAStrayByteStillSplitIntoTheirLines)
{
    const QString folder = testFixturesFolder();
    EXPECT_EQ(readTextFile(folder + "/text_page/stray_byte_before_a_line_end.txt"),
              (QStringList{"a", "b", "", "c" + stray(0x81)}));

    const QStringList lyrics = NormaliseLyrics(readTextFile(folder + "/lyrics/stray_byte.lrc"));
    ASSERT_EQ(lyrics.size(), 5);
    EXPECT_EQ(lyrics[0], "[00:00:30]开始");
    EXPECT_EQ(LyricsLineWithTag(lyrics, "[00:01:30]"), 2);
    EXPECT_EQ(lyrics[4], "没(斜昵" + stray(0xa9));
}

// The tag index of the lyrics bar finds the line a reading of every line finds: the first that
// holds the tag anywhere, the words included.
TEST(LyricsTagLines, FindTheFirstLineThatHoldsATagAnywhere)
{
    const QStringList lines = {
        "[00:05:00]five", "words [00:07:00] inside", "[00:05:00][00:09:00]again", "[00:0a:00]no tag",
        "[00:09:00",      "[00:09:00]nine",          "[[00:11:00]bracketed]",     ""};
    const QHash<int, int> index = LyricsTagLines(lines);
    for (const qint64 tick : {0, 300, 420, 540, 660, 600, 61 * 60, 23 * 3600 + 59 * 60 + 59}) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(index.value(LyricsTickKey(tick), -1), LyricsLineWithTag(lines, LyricsTagOfTick(tick)));
    }
    EXPECT_EQ(index.value(LyricsTickKey(540)), 2);
    EXPECT_EQ(index.value(LyricsTickKey(660)), 6);
}

}  // namespace
