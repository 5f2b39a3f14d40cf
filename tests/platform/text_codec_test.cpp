#include "platform/core/text_codec.h"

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
        QByteArray("A\x81"),                  // the text ends inside a character
        QByteArray("\x81\n[sys]"),            // lead byte before a line end
        QByteArray("\x81\x30\x41"),           // a four-byte code broken after two bytes
        QByteArray("\xD6\xF7\xFF\xB4\xB0"),   // a stray byte between two characters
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

}  // namespace
