#include "platform/core/text_codec.h"
#include "support/qt_printers.h"

#include <QList>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Every two-byte GBK code (lead 81..FE, trail 40..7E and 80..FE) reads and writes back byte-exact,
// the user-defined areas included.
TEST(TextCodec, EveryGbkDoubleByteRoundTrips)
{
    QByteArray all;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            all.append(char(lead));
            all.append(char(trail));
        }
    }
    const QString text = decodeLocalText(all);
    // A few codes stand for characters outside the BMP, written as two UTF-16 units.
    const QList<uint> characters = text.toUcs4();
    ASSERT_EQ(characters.size(), all.size() / 2) << "each code is one character";
    for (uint c : characters)
        ASSERT_FALSE(c >= 0xDC80 && c <= 0xDCFF) << "no code may fall back to a byte escape";
    EXPECT_EQ(encodeLocalText(text), all);
}

TEST(TextCodec, ChineseCaptionsHaveTheirGbkBytes)
{
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"主窗体", QByteArray("\xD6\xF7\xB4\xB0\xCC\xE5")},
        {u"页     数", QByteArray("\xD2\xB3     \xCA\xFD")},
        {u"介面文件(*.dat)", QByteArray("\xBD\xE9\xC3\xE6\xCE\xC4\xBC\xFE(*.dat)")},
        {u"caption=x", QByteArray("caption=x")},
        {u"", QByteArray()},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(encodeLocalText(text), c.bytes) << text.toStdString();
        EXPECT_EQ(decodeLocalText(c.bytes), text) << text.toStdString();
    }
}

TEST(TextCodec, CharactersOutsideGbkAreWrittenWithoutLoss)
{
    // Four-byte GB18030 codes: a character outside the BMP, the euro sign, a Korean syllable.
    for (const QString& text : {QString::fromUtf16(u"\U00020000"), QStringLiteral("€ 100"), QStringLiteral("한")}) {
        const QByteArray bytes = encodeLocalText(text);
        EXPECT_FALSE(bytes.contains('?')) << text.toStdString();
        EXPECT_EQ(decodeLocalText(bytes), text) << text.toStdString();
    }
}

// Bytes that are not GB18030 must neither crash the reader nor vanish: they come back unchanged,
// and a broken lead byte never swallows the line end after it.
TEST(TextCodec, InvalidBytesSurviveARoundTrip)
{
    const QByteArray cases[] = {
        QByteArray("\x80"),
        QByteArray("\xFF"),
        QByteArray("A\x81"),                 // the text ends inside a character
        QByteArray("\x81\n[sys]"),           // lead byte before a line end
        QByteArray("\x81\x30\x41"),          // a four-byte code broken after two bytes
        QByteArray("\xD6\xF7\xFF\xB4\xB0"),  // a stray byte between two characters
        QByteArray("\x80\x80\x80\xFE"),
    };
    for (const QByteArray& bytes : cases) {
        const QString text = decodeLocalText(bytes);
        EXPECT_EQ(encodeLocalText(text), bytes) << bytes.toHex().toStdString();
        if (bytes.contains('\n')) {
            EXPECT_TRUE(text.contains(u'\n')) << bytes.toHex().toStdString();
        }
    }
    EXPECT_EQ(decodeLocalText("\xD6\xF7\xFF\xB4\xB0").left(1), QStringLiteral("主"));
    EXPECT_EQ(decodeLocalText("\xD6\xF7\xFF\xB4\xB0").right(1), QStringLiteral("窗"));
}

// Any bytes at all read and write back unchanged: random buffers, heavy in high bytes.
TEST(TextCodec, AnyBytesRoundTrip)
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes(random.bounded(1, 48), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(4) == 0 ? random.bounded(0x80) : 0x80 + random.bounded(0x80));
        ASSERT_EQ(encodeLocalText(decodeLocalText(bytes)), bytes) << bytes.toHex().toStdString();
    }
}

TEST(TextCodec, ALoneSurrogateIsWrittenAsQuestionMark)
{
    QString text = QStringLiteral("a");
    text.append(QChar(char16_t(0xD800)));
    text.append(u'b');
    EXPECT_EQ(encodeLocalText(text), QByteArray("a?b"));
}

// Plain text files are split into lines on their bytes, then read as UTF-8 when they are valid
// UTF-8 holding a multi-byte character, else as GB18030.
TEST(TextLines, SplitOnBytesThenDecodeAsUtf8OrGb18030)
{
    const QString chinese = QStringLiteral("[00:01.00]你好\r\n[00:02.00]世界 3.5\r\n");
    const QStringList chineseLines = {QStringLiteral("[00:01.00]你好"), QStringLiteral("[00:02.00]世界 3.5")};
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"UTF-8", chinese.toUtf8(), chineseLines},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + chinese.toUtf8(), chineseLines},
        {"GBK", encodeLocalText(chinese), chineseLines},
        {"ASCII", "a\r\nb", {"a", "b"}},
        {"every line end", "a\r\nb\nc\rd\r\r\ne", {"a", "b", "c", "d", "", "e"}},
        {"a final line end starts no line", "a\n\n", {"a", ""}},
        {"one line end", "\r\n", {""}},
        {"empty", "", {}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextLines(c.bytes), c.lines) << c.name;
}

// One byte that is not GBK (a lead byte cut off before the line end, a stray 0xFF) spoils only
// its own line: every other line reads right, and every line writes back byte-exact.
TEST(TextLines, AnInvalidByteNeverJoinsOrSpoilsOtherLines)
{
    const QByteArray you = encodeLocalText(QStringLiteral("你"));
    const QByteArray world = encodeLocalText(QStringLiteral("[00:02.00]世界"));
    for (const QByteArray& broken : {QByteArray("\x81"), QByteArray("\xFF"), QByteArray("\x80"), you + "\xD6"}) {
        for (const char* end : {"\r\n", "\n", "\r"}) {
            const QByteArray file = "[00:01.00]" + broken + end + world + end + "[00:03.00]x" + end;
            const QStringList lines = decodeTextLines(file);
            ASSERT_EQ(lines.size(), 3) << file.toHex().toStdString();
            EXPECT_EQ(encodeLocalText(lines[0]), "[00:01.00]" + broken);
            EXPECT_EQ(lines[1], QStringLiteral("[00:02.00]世界"));
            EXPECT_EQ(lines[2], QStringLiteral("[00:03.00]x"));
        }
    }
    // UTF-8 with one invalid byte is no UTF-8: the whole file reads as GB18030 and survives a
    // rewrite unchanged.
    const QByteArray mixed = QStringLiteral("你好\n").toUtf8() + "\xFF\n";
    QByteArray rewritten;
    for (const QString& line : decodeTextLines(mixed))
        rewritten += encodeLocalText(line) + "\n";
    EXPECT_EQ(rewritten, mixed);
}

// The system's INI-form files stay GB18030 even where their bytes happen to be UTF-8.
TEST(TextLines, LocalLinesAreAlwaysGb18030)
{
    const QByteArray utf8 = QStringLiteral("caption=主窗体\r\n[sys]").toUtf8();
    const QStringList lines = decodeLocalTextLines(utf8);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(encodeLocalText(lines[0]), utf8.left(utf8.indexOf('\r')));
    EXPECT_EQ(lines[1], QStringLiteral("[sys]"));
}

TEST(TextLines, Utf8IsValidUtf8WithAMultiByteCharacter)
{
    const struct {
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"", false},
        {"plain ascii\r\n", false},
        {"\xC3\xA9", true},                  // e acute
        {"\xE4\xBD\xA0\xE5\xA5\xBD", true},  // two Chinese characters
        {"\xF0\x9F\x98\x80", true},          // outside the BMP
        {"\xC4\xE3\xBA\xC3", false},         // the same two characters in GBK
        {"\xC0\xAF", false},                 // overlong
        {"\xE0\x80\x80", false},             // overlong
        {"\xED\xA0\x80", false},             // a surrogate
        {"\xF4\x90\x80\x80", false},         // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xE4\xBD", false},  // cut short
        {"\xE4\xBD"
         "a",
         false},
        {"\x80", false},  // a continuation byte alone
        {"\xE4\xBD\xA0\xFF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isMultiByteUtf8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
}

}  // namespace
