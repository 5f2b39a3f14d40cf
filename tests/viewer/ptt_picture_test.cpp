/*
 * Checks the PTT text picture format: a header line of width, height and a check field, then rows
 * of comma-ended tokens, with CRLF line ends written. encodePttPicture and WritePttPicture write
 * it, and decodePttPicture and ReadPttPicture return a PttReadResult whose outcome, image and
 * rowLines are inspected. Malformed text throws PlatformError. A failed check, an unknown kind or
 * a refused password instead comes back as an outcome with a null image. PttReadOptions lets the
 * caller accept or refuse the recovered password and follow lines as they are read.
 */
#include "viewer/ptt_picture.h"
#include "viewer/picture_checks.h"
#include "viewer_pictures.h"

#include "platform/core/platform_error.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;

// Fails the test unless the outcome is Accepted, but still hands back whatever image the result
// holds.
QImage decoded(const QByteArray& bytes)
{
    const PttReadResult result = decodePttPicture(bytes);
    EXPECT_EQ(result.outcome, PttReadResult::Accepted);
    return result.image;
}

// Splits on LF and requires every line to end in CR, so it also checks the line ends the writer
// uses; the empty piece after the final break is dropped.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    lines.removeLast();  // after the last line break
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

// The checks carry stored pictures: these are the numbers every file holds.
struct WriteCase {
    const char* name;
    QImage image;
    // No value means the file is written without a password.
    std::optional<qint32> password;
    QByteArray expected;
};

TEST(PttWriter, WritesTheFormatByteForByte)
{
    const WriteCase cases[] = {
        {"white 1x1", pictureOf(1, 1, {white}), std::nullopt, "1,1,21627395236,\r\n16777215,16777216,\r\ns,s,\r\n"},
        {"equal neighbours give s", pictureOf(2, 1, {white, white}), std::nullopt,
         "2,1,21627395236,\r\n16777215,s,16777216,\r\ns,s,s,\r\n"},
        {"black right of white", pictureOf(2, 1, {white, black}), std::nullopt,
         "2,1,21627395236,\r\n16777215,16777215,1,\r\ns,s,s,\r\n"},
        {"red over blue", pictureOf(1, 2, {red, blue}), std::nullopt,
         "1,2,230116,\r\n255,256,\r\n-16711681,16711681,\r\ns,s,\r\n"},
        {"password", pictureOf(1, 1, {black}), 975310, "1,1,113651833,\r\n0,1,\r\ns,s,\r\n"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(encodePttPicture(c.image, c.password), c.expected) << c.name;
}

TEST(PttWriter, WritesHPlusTwoLinesOfWPlusOneTokensAndReadsBack)
{
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(3, 7), QSize(17, 1), QSize(1, 9)}) {
        const QImage image = photoLikePicture(size.width(), size.height());
        const QByteArray bytes = encodePttPicture(image);
        const QList<QByteArray> lines = linesOf(bytes);
        // The header, H picture rows and one more line: for 7x3 that is 5 lines, each after the
        // header ending in a comma and holding W+1 = 8 commas.
        ASSERT_EQ(lines.size(), size.height() + 2) << size.width() << "x" << size.height();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].endsWith(','));
            EXPECT_EQ(lines[i].count(','), size.width() + 1);
        }
        // The extra line is all "s" tokens; the reader drops rows from H on, as
        // DecodesTheEdgesOfTheFormat shows.
        EXPECT_EQ(lines.last(), QByteArray("s,").repeated(size.width() + 1));
        EXPECT_EQ(decoded(bytes), image);
    }
}

TEST(PttReader, LineBreaksAreNoSeparators)
{
    const QImage image = photoLikePicture(6, 4);
    const QByteArray bytes = encodePttPicture(image);
    const qsizetype bodyStart = bytes.indexOf('\n') + 1;
    const QByteArray header = bytes.left(bodyStart);
    QByteArray body = bytes.mid(bodyStart);
    // Joins every row into one line after the header, so the cases below differ only in where line
    // breaks fall.
    body.replace("\r\n", "");

    QByteArray brokenAtEveryComma = body;
    // Each comma is followed by three breaks (LF, CRLF, LF), hence 3 lines per comma in the
    // expected count.
    brokenAtEveryComma.replace(",", ",\n\r\n\n");
    QByteArray numberSplit = body;
    // Half the index of the first comma falls inside the first number, which the reader must join
    // back together across the break.
    numberSplit.insert(numberSplit.indexOf(',') / 2, "\r\n");  // inside the first number

    const struct {
        const char* name;
        QByteArray body;
        int lines;
    } cases[] = {
        {"one line", body, 1},
        {"every comma, empty lines between", brokenAtEveryComma, 3 * int(body.count(','))},
        {"a number split over two lines", numberSplit, 2},
        {"old Mac line ends", QByteArray(bytes.mid(bodyStart)).replace("\r\n", "\r"), 5},
    };
    for (const auto& c : cases) {
        int reported = 0;
        PttReadOptions options;
        // The callback gets the running count of lines read, so it must rise 1, 2, 3 without gaps;
        // in the bare-CR case, 4 rows plus the extra line make 5.
        options.onRowLine = [&](int lines) { EXPECT_EQ(lines, ++reported); };
        const PttReadResult result = decodePttPicture(header + c.body, options);
        EXPECT_EQ(result.image, image) << c.name;
        EXPECT_EQ(result.rowLines, c.lines) << c.name;
        EXPECT_EQ(reported, c.lines) << c.name;
    }
}

TEST(PttReader, DecodesTheEdgesOfTheFormat)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QImage image;
    } cases[] = {
        {"tokens at x = W, on the rows from H on and after the last comma are dropped",
         "1,1,21627395236,\r\n16777215,-5,\r\n7,s,9,\r\n1,2,3,\r\nunused", pictureOf(1, 1, {white})},
        {"a colour above white keeps its low 24 bits", "1,1,25381,\r\n16777216,s,\r\n", pictureOf(1, 1, {black})},
        {"differences wrap at both ends", "3,1,25381,\r\n0,1,-1,s,\r\n", pictureOf(3, 1, {black, white, black})},
        {"s at the row start repeats -1", "1,2,25381,\r\n0,1,\r\ns,s,\r\n", pictureOf(1, 2, {black, white})},
    };
    // Tokens past index W of a row, rows past H and text after the last comma are ignored;
    // 16777216 keeps only its low 24 bits and so becomes black, and tokens 0, 1, -1 wrap past both
    // ends to give black, white, black.
    for (const auto& c : cases)
        EXPECT_EQ(decoded(c.bytes), c.image) << c.name;
}

TEST(PttReader, MalformedFilesFailClearly)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"two commas on the first line", "1,1,\r\n0,s,\r\n"},
        {"width no number", "a,1,20,\r\n"},
        {"height with blank", "1, 1,20,\r\n"},
        {"zero width", "0,1,20,\r\n"},
        {"negative height", "1,-1,20,\r\n"},
        {"over the side limit", "20001,1,20,\r\n"},
        {"over the pixel limit", "20000,20000,20,\r\n"},
        {"width beyond 32 bits", "4294967297,1,20,\r\n"},
        {"kind 1 check no number", "1,1,1x,\r\n"},
        {"first token s", "1,1,25381,\r\ns,s,\r\n"},
        {"token neither s nor number", "1,1,25381,\r\n0,S,\r\n"},
        {"empty token", "1,1,25381,\r\n0,,\r\n"},
        {"sign alone", "1,1,25381,\r\n-,s,\r\n"},
        {"token beyond 32 bits", "1,1,25381,\r\n0,99999999999,\r\n"},
        {"bad token on a dropped row", "1,1,25381,\r\n0,1,\r\nss,s,\r\n"},
    };
    // Rows that are dropped are still parsed, so a bad token there throws; sizes are limited per
    // side (20001 fails) and in total pixels (20000 by 20000 fails).
    for (const auto& c : cases) {
        PttReadOptions options;
        // Accepting every password keeps a password refusal from hiding the error that each
        // malformed case must raise.
        options.acceptPassword = [](qint32) { return true; };
        EXPECT_THROW(decodePttPicture(c.bytes, options), PlatformError) << c.name;
    }
}

// A file that ends before its last pixel is an incomplete picture, said as such, not a picture
// with black rows; what comes after the last pixel holds nothing the picture needs.
TEST(PttReader, AFileWithFewerRowsThanItsHeightIsAnIncompletePicture)
{
    const QImage image = photoLikePicture(3, 4);
    const QByteArray whole = encodePttPicture(image);
    const QList<QByteArray> lines = linesOf(whole);
    // Keeps the first count lines with their CRLF ends: firstLines(1) is the header alone, and
    // firstLines(5) is the header with all 4 rows but not the extra line.
    auto firstLines = [&](int count) { return lines.mid(0, count).join("\r\n") + "\r\n"; };
    const QByteArray lastRow = lines[4];

    const struct {
        const char* name;
        QByteArray bytes;
        int rows;  // whole rows in the file
    } incomplete[] = {
        {"header alone", firstLines(1), 0},
        {"two rows of four", firstLines(3), 2},
        {"three rows and a half", firstLines(4) + lastRow.left(lastRow.indexOf(',') + 1), 3},
        {"the last pixel missing", firstLines(4) + lastRow.left(lastRow.lastIndexOf(',', lastRow.size() - 2)), 3},
    };
    for (const auto& c : incomplete) {
        SCOPED_TRACE(c.name);
        try {
            decodePttPicture(c.bytes);
            ADD_FAILURE() << "an incomplete picture was shown";
        } catch (const PlatformError& error) {
            // The count in the message is the number of whole rows read, so a half row, or a row
            // missing its last pixel, is not counted.
            EXPECT_EQ(error.message(),
                      QStringLiteral("PTT 图片文件不完整（只有 %1 行图像数据，应有 4 行）").arg(c.rows));
        }
    }

    // Ending at the comma after the last pixel is enough: without the row's final token or the
    // extra line, the picture still decodes.
    for (const QByteArray& enough :
         {firstLines(5), firstLines(4) + lastRow.left(lastRow.lastIndexOf(',', lastRow.size() - 2) + 1), whole})
        EXPECT_EQ(decoded(enough), image);
}

TEST(PttReader, RefusesWithoutMessageWhatTheChecksDoNotPass)
{
    QByteArray altered = encodePttPicture(pictureOf(2, 1, {white, black}));
    // Changes the row's first two tokens but keeps the header's check field, so only the check can
    // reject the file.
    altered.replace("16777215,16777215,", "16777214,16777214,");

    const struct {
        const char* name;
        QByteArray bytes;
        PttReadResult::Outcome outcome;
    } cases[] = {
        {"kind 2 with its first token changed", altered, PttReadResult::CheckFailed},
        {"check text with a leading zero", "1,1,205381,\r\n0,1,\r\n", PttReadResult::CheckFailed},
        {"kind 3", "1,1,35381,\r\n0,1,\r\n", PttReadResult::UnknownKind},
        {"no kind", "1,1,,\r\n0,1,\r\n", PttReadResult::UnknownKind},
    };
    for (const auto& c : cases) {
        // These outcomes come back without throwing, and each leaves the image null.
        const PttReadResult result = decodePttPicture(c.bytes);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_TRUE(result.image.isNull()) << c.name;
    }
}

TEST(PttReader, HandsTheRecoveredPasswordToTheCaller)
{
    const QImage image = pictureOf(2, 1, {red, blue});
    for (const qint32 password : {0, 1, 975310, 99999999, -99999999}) {
        // Passwords of up to eight digits either way are written; 100000000 is refused by the
        // writer below.
        const QByteArray bytes = encodePttPicture(image, password);
        QList<qint32> offered;
        PttReadOptions options;
        options.acceptPassword = [&](qint32 number) {
            offered << number;
            return true;
        };
        const PttReadResult opened = decodePttPicture(bytes, options);
        // The password read back from the file is offered exactly once and unchanged, including 0
        // and negative values.
        EXPECT_EQ(offered, QList<qint32>{password});
        EXPECT_EQ(opened.image, image);

        options.acceptPassword = [](qint32) { return false; };
        const PttReadResult refused = decodePttPicture(bytes, options);
        EXPECT_EQ(refused.outcome, PttReadResult::WrongPassword);
        EXPECT_TRUE(refused.image.isNull());
        EXPECT_EQ(refused.rowLines, 0);
        // Without options no password is accepted, so each of these files reads as WrongPassword.
        EXPECT_EQ(decodePttPicture(bytes).outcome, PttReadResult::WrongPassword);
    }
}

TEST(PttWriter, RefusesWhatTheFormatCannotHold)
{
    // Besides a null image, the writer refuses passwords just outside the range the reads above
    // take.
    EXPECT_THROW(encodePttPicture(QImage()), PlatformError);
    EXPECT_THROW(encodePttPicture(pictureOf(1, 1, {white}), 100000000), PlatformError);
    EXPECT_THROW(encodePttPicture(pictureOf(1, 1, {white}), -100000000), PlatformError);
}

TEST(PttFiles, WriteAndReadThroughTheDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ptt");
    const QImage image = photoLikePicture(9, 5);
    WritePttPicture(image, path, 42);
    PttReadOptions options;
    options.acceptPassword = [](qint32 password) { return password == 42; };
    EXPECT_EQ(ReadPttPicture(path, options).image, image);

    QFile file(dir.filePath("bad.ptt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,1\r\n");
    file.close();
    try {
        ReadPttPicture(file.fileName());
        ADD_FAILURE() << "a malformed file was read";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(error.message().contains("bad.ptt")) << error.message().toStdString();
    }
    EXPECT_THROW(ReadPttPicture(dir.filePath("missing.ptt")), PlatformError);
}

TEST(PictureNumbers, AreStrictDecimalIntegersOf32Bits)
{
    const struct {
        const char* text;
        std::optional<qint32> value;
    } cases[] = {
        {"0", 0},
        {"007", 7},
        {"-12", -12},
        {"+12", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit in int. A
    // sign and leading zeros are taken, but blanks, hex and exponents are not.
    for (const auto& c : cases) {
        // Each text goes through both the QString and the QByteArrayView overloads, which must
        // agree.
        EXPECT_EQ(parsePictureNumber(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(parsePictureNumber(QByteArrayView(c.text)), c.value) << c.text;
    }
    // Only ASCII digits count, so full-width digits are refused.
    EXPECT_EQ(parsePictureNumber(QStringLiteral("１２")), std::nullopt);  // full-width digits
}

}  // namespace
