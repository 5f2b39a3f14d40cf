#include "fuzz_support.h"

#include "model/text_page.h"
#include "platform/core/text_codec.h"
#include "viewer/lyrics_file.h"

namespace {

// The line without any of its leading tags.
QString wordsOf(QString line)
{
    for (QString rest = WithoutFirstTag(line); rest.size() < line.size(); rest = WithoutFirstTag(line))
        line = rest;
    return line;
}

}  // namespace

// Feeds any bytes to the lyrics reader as the lyrics bar reads a file: split into lines, their
// tags normalised, and a line looked up for playing positions and cut to its lyric.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList read = decodeTextLines(bytes);
    const QStringList lines = NormaliseLyrics(read);
    FUZZ_CHECK(lines.size() == read.size(), "normalising changed the number of lines");
    // A tag in a short form grows to the long one, so a line may change its length; its words
    // stay, and lines in the long form stay as they are.
    FUZZ_CHECK(NormaliseLyrics(lines) == lines, "normalising normalised lyrics changed them");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(wordsOf(lines[i]) == wordsOf(read[i]), "normalising changed the words of a line");
        FUZZ_CHECK(LyricOfLine(lines[i]).size() <= lines[i].size(), "a lyric is longer than its line");
    }
    const QHash<int, int> tagLines = LyricsTagLines(lines);
    // Positions from the input, as a playing song would reach them.
    for (qsizetype i = 0; i + 4 <= bytes.size() && i < 64; i += 4) {
        const qint64 position = qint64(quint32(uchar(bytes[i])) | quint32(uchar(bytes[i + 1])) << 8
                                       | quint32(uchar(bytes[i + 2])) << 16 | quint32(uchar(bytes[i + 3])) << 24);
        const int at = LyricsLineWithTag(lines, LyricsTag(position));
        FUZZ_CHECK(at >= -1 && at < lines.size(), "a line found outside the lyrics");
        FUZZ_CHECK(tagLines.value(LyricsTickKey(LyricsTick(position)), -1) == at,
                   "the tag index finds another line than a reading of every line");
    }
    if (!isMultiByteUtf8(bytes))
        FUZZ_CHECK(decodeLocalTextLines(textBytes(lines)) == lines, "lyrics written and read again changed");
    return 0;
}
