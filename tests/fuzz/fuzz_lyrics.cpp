#include "fuzz_support.h"

#include "platform/core/text_codec.h"
#include "viewer/lyrics_file.h"

// Feeds any bytes to the lyrics reader as the lyrics bar reads a file: the text normalised, split
// into lines, and a line looked up for playing positions and cut to its lyric.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = decodeLocalText(bytes);
    const QString normalised = NormaliseLyrics(text);
    FUZZ_CHECK(normalised.size() == text.size(), "normalising changed the length of the text");

    const QStringList lines = LyricsLines(normalised);
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds a line break");
        FUZZ_CHECK(LyricOfLine(line).size() <= line.size(), "a lyric is longer than its line");
    }
    // Positions from the input, as a playing song would reach them.
    for (qsizetype i = 0; i + 4 <= bytes.size() && i < 64; i += 4) {
        const qint64 position = qint64(quint32(uchar(bytes[i])) | quint32(uchar(bytes[i + 1])) << 8 |
                                       quint32(uchar(bytes[i + 2])) << 16 | quint32(uchar(bytes[i + 3])) << 24);
        const int at = LyricsLineWithTag(lines, LyricsTag(position));
        FUZZ_CHECK(at >= -1 && at < lines.size(), "a line found outside the lyrics");
    }
    FUZZ_CHECK(LyricsLines(decodeLocalText(LyricsFileBytes(lines))) == lines,
               "lyrics written and read again changed");
    return 0;
}
