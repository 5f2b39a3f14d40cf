/*
 * Reads and writes PTT pictures, the text format of colour differences described in the header.
 * Decoding runs in a fixed order. readHeader takes the first line. The commas of the body are then
 * counted so that a short file is refused. A kind "1" password is offered to the caller next. Only
 * then is the picture allocated, filled black and written by RowDecoder, which decodeRows feeds
 * one line at a time. A kind "2" colour check is compared last, against the decoded pixel (0, 0).
 * Encoding writes the same token layout from the pixels.
 */
#include "viewer/ptt_picture.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/picture_file_error.h"
#include "viewer/picture_checks.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

[[noreturn]] void throwMalformed(const QString& detail)
{
    throw PlatformError(QStringLiteral("PTT 图片格式错误（%1）").arg(detail));
}

// The inverse of pixelOf for 24-bit colours; alpha is ignored. Pure white gives 255 + 256·255 +
// 65536·255 = 16777215.
int colourValue(QRgb pixel)
{
    return qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel);
}

// Only the low 24 bits are used, so a negative or larger value still gives a colour: -1, with all
// bits set, gives white.
QRgb pixelOf(qint64 colourValue)
{
    return qRgb(int(colourValue & 0xFF), int((colourValue >> 8) & 0xFF), int((colourValue >> 16) & 0xFF));
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// The position after the line break at pos (CR LF, LF or CR).
qsizetype skipLineBreak(std::string_view text, qsizetype pos)
{
    // text[pos] must be a line break inside text; a CR followed by LF is one break, so a CR LF
    // file counts one line per row, not two.
    if (text[pos] == '\r' && pos + 1 < qsizetype(text.size()) && text[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

struct Header {
    qint32 width = 0;
    qint32 height = 0;
    std::string_view kindAndCheck;  // the third field
    qsizetype bodyStart = 0;        // the first byte after the header line
};

Header readHeader(std::string_view text, qint64 maxPixels)
{
    qsizetype end = 0;
    // The header line ends at the first CR or LF, or at the end of the text when there is none.
    while (end < qsizetype(text.size()) && !isLineBreak(text[end]))
        ++end;
    const std::string_view line = text.substr(0, end);

    std::string_view fields[3];
    size_t from = 0;
    // Each of the three fields must be closed by a comma; anything after the third comma on the
    // header line is ignored.
    for (auto& field : fields) {
        const size_t comma = line.find(',', from);
        if (comma == std::string_view::npos)
            throwMalformed(QStringLiteral("文件头不完整"));
        field = line.substr(from, comma - from);
        from = comma + 1;
    }
    const auto width = parsePictureNumber(QByteArrayView(fields[0].data(), fields[0].size()));
    const auto height = parsePictureNumber(QByteArrayView(fields[1].data(), fields[1].size()));
    if (!width || !height)
        throwMalformed(QStringLiteral("宽度或高度不是整数"));
    // The product is taken in 64 bits before it is compared; 20000 × 20000 = 400 000 000 passes
    // the side limit but exceeds the default pttMaxPixels and is refused.
    if (*width < 1 || *height < 1 || *width > pttMaxSide || *height > pttMaxSide
        || qint64(*width) * *height > maxPixels)
        throwMalformed(QStringLiteral("图片尺寸 %1 × %2 无效或过大").arg(*width).arg(*height));

    Header header;
    header.width = *width;
    header.height = *height;
    header.kindAndCheck = fields[2];
    // A header without any line break leaves an empty body, which, for kind "1" or "2", the row
    // count then reports as incomplete.
    header.bodyStart = end < qsizetype(text.size()) ? skipLineBreak(text, end) : end;
    return header;
}

// Takes the comma-terminated tokens of the rows, byte by byte, and sets the pixels they give.
// A token is parsed as it arrives, so a token split over lines costs nothing extra.
class RowDecoder {
public:
    // image must outlive the decoder and already be Format_RGB32 at its final size, since its scan
    // lines are written as QRgb.
    explicit RowDecoder(QImage& image) : image_(image), width_(image.width()), height_(image.height()) {}

    // lineNumber only serves the error messages; a comma closes the token, and every other byte,
    // never a CR or LF here, belongs to it.
    void feed(std::string_view line, qint64 lineNumber)
    {
        for (const char c : line) {
            if (c == ',')
                endToken(lineNumber);
            else
                takeChar(c);
        }
    }

private:
    // This lies above both limits in endToken, 2147483647 and 2147483648. Clamping the magnitude
    // here keeps it within 64 bits for any number of digits, and it is still flagged as too large.
    static constexpr qint64 overflowMark = qint64(std::numeric_limits<qint32>::max()) + 2;

    void takeChar(char c)
    {
        const bool digit = c >= '0' && c <= '9';
        // Only the first byte may be a sign or 's'; a sign alone leaves digits_ at 0, so "-," is
        // refused, while "+5" reads as 5.
        if (length_ == 0) {
            if (c == 's')
                isS_ = true;
            else if (c == '-' || c == '+')
                negative_ = c == '-';
            else if (digit)
                addDigit(c);
            else
                bad_ = true;
        } else if (digit && !isS_) {
            addDigit(c);
        } else {
            // A byte after 's', or any later non-digit, marks the token bad; the error is raised
            // at the closing comma.
            bad_ = true;
        }
        ++length_;
    }

    void addDigit(char c)
    {
        ++digits_;
        magnitude_ = std::min(magnitude_ * 10 + (c - '0'), overflowMark);
    }

    void endToken(qint64 lineNumber)
    {
        // Only the exact token "s" counts; "s1" or "ss" are bad tokens.
        const bool sToken = isS_ && length_ == 1;
        // A negative token may reach -2147483648, one further than a positive one, matching the
        // 32-bit range.
        const qint64 limit = negative_ ? -qint64(std::numeric_limits<qint32>::min())
                                       : std::numeric_limits<qint32>::max();
        // An empty token, as between two adjacent commas, has no digits and is refused as well.
        if (!sToken && (bad_ || digits_ == 0 || magnitude_ > limit))
            throwMalformed(QStringLiteral("第 %1 行有既不是 s 也不是整数的数据").arg(lineNumber));
        const qint64 number = negative_ ? -magnitude_ : magnitude_;
        length_ = digits_ = 0;
        magnitude_ = 0;
        isS_ = negative_ = bad_ = false;

        qint64 value;
        if (index_ == 0) {
            if (sToken)
                throwMalformed(QStringLiteral("第一个数据不是整数"));
            value = number;
        } else {
            // At x = 0 and on every row below the picture the left neighbour is -1; otherwise it
            // is the last stored pixel value.
            const qint64 left = (x_ == 0 || y_ >= height_) ? -1 : left_;
            // The file stores left - current, so current = left - token: with left 100, token -1
            // gives 101, and "s" repeats 100.
            value = sToken ? left : left - number;
        }
        // Token x = W and every token from row y = H on are parsed and checked but never stored.
        if (y_ < height_ && x_ < width_) {
            // A 24-bit picture keeps the low 24 bits of any value, and the next pixel's left
            // neighbour is what the picture now holds.
            left_ = value & maxColourValue;
            // The row pointer is fetched once per row, at its first pixel.
            if (x_ == 0)
                row_ = reinterpret_cast<QRgb*>(image_.scanLine(int(y_)));
            row_[x_] = pixelOf(left_);
        }
        ++index_;
        // A row has W + 1 tokens, x = 0 .. W, and after x = W the position wraps to the next row;
        // for W = 2, token index 3 is (0, 1).
        if (++x_ > width_) {
            x_ = 0;
            ++y_;
        }
    }

    QImage& image_;
    const int width_;
    const int height_;
    QRgb* row_ = nullptr;

    // the token being read
    qint64 length_ = 0;
    qint64 digits_ = 0;
    qint64 magnitude_ = 0;
    bool isS_ = false;
    bool negative_ = false;
    bool bad_ = false;

    // where the next token goes
    qint64 index_ = 0;
    int x_ = 0;
    qint64 y_ = 0;
    // -1 is the value of any position outside the picture.
    qint64 left_ = -1;
};

int decodeRows(std::string_view text, qsizetype start, RowDecoder& decoder, const PttReadOptions& options)
{
    int rowLines = 0;
    qsizetype pos = start;
    const qsizetype size = qsizetype(text.size());
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && !isLineBreak(text[end]))
            ++end;
        decoder.feed(text.substr(pos, end - pos), qint64(rowLines) + 2);
        if (rowLines < std::numeric_limits<int>::max())
            ++rowLines;
        if (options.onRowLine)
            options.onRowLine(rowLines);
        // A last line without a break ends at the end of the text.
        pos = end < size ? skipLineBreak(text, end) : end;
    }
    return rowLines;
}

void appendNumber(QByteArray& out, qint64 value)
{
    // 24 bytes hold any qint64 in decimal, at most 20 characters with the sign, so to_chars cannot
    // run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

}  // namespace

PttReadResult decodePttPicture(const QByteArray& bytes, const PttReadOptions& options)
{
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    const Header header = readHeader(text, options.maxPixels);

    PttReadResult result;
    // An empty third field, or an unknown kind below, leaves outcome UnknownKind and a null image
    // without reading any rows.
    if (header.kindAndCheck.empty())
        return result;
    const char kind = header.kindAndCheck[0];
    const std::string_view check = header.kindAndCheck.substr(1);
    if (kind != '1' && kind != '2')
        return result;
    // A file that ends before the picture does would show its missing rows black. Every token
    // ends in a comma, so the rows are counted before a password is asked or any memory is
    // taken for the picture; token W of a row lies beside the picture, so a row is whole once
    // the token of its last pixel came.
    const qint64 tokens = std::count(text.begin() + header.bodyStart, text.end(), ',');
    // Row y is whole once the (y + 1)(W + 1) - 1 tokens up to its last pixel have arrived, so r
    // rows need r(W + 1) - 1 commas. For W = 2 and H = 1, the two commas of "5,s," give (2 + 1) /
    // 3 = 1 row. Commas of malformed tokens count as well; such tokens fail later in decoding.
    const qint64 rows = std::min<qint64>((tokens + 1) / (qint64(header.width) + 1), header.height);
    if (rows < header.height)
        throw PlatformError(incompletePictureReason(
            QStringLiteral("PTT"), QStringLiteral("只有 %1 行图像数据，应有 %2 行").arg(rows).arg(header.height)));

    if (kind == '1') {
        const auto checkValue = parsePictureNumber(QByteArrayView(check.data(), check.size()));
        if (!checkValue)
            throwMalformed(QStringLiteral("密码校验值不是整数"));
        // Without an acceptPassword callback a kind "1" picture always gives WrongPassword, with
        // the image left null.
        if (!options.acceptPassword || !options.acceptPassword(pttPasswordFromCheck(*checkValue))) {
            result.outcome = PttReadResult::WrongPassword;
            return result;
        }
    }

    QImage image(header.width, header.height, QImage::Format_RGB32);
    // A null image here means the allocation failed; the sides were already limited by readHeader.
    if (image.isNull())
        throw PlatformError(
            QStringLiteral("内存不足，无法打开 %1 × %2 的 PTT 图片").arg(header.width).arg(header.height));
    // Any pixel the decoder never reaches stays black.
    image.fill(Qt::black);
    RowDecoder decoder(image);
    result.rowLines = decodeRows(text, header.bodyStart, decoder, options);

    if (kind == '2') {
        // The check is compared as text, not as a number. A kind "2" check with a leading zero or
        // a sign therefore fails even when its number matches. A check that is not a number is not
        // reported as malformed either; it simply fails.
        const QByteArray expected = QByteArray::number(pttColourCheck(colourValue(image.pixel(0, 0))));
        if (std::string_view(expected.constData(), size_t(expected.size())) != check) {
            result.outcome = PttReadResult::CheckFailed;
            return result;
        }
    }
    result.outcome = PttReadResult::Accepted;
    result.image = image;
    return result;
}

PttReadResult ReadPttPicture(const QString& path, const PttReadOptions& options)
{
    // A read failure comes from readFileBytes itself, outside the try; only decoding errors get
    // the file name added here.
    const QByteArray bytes = readFileBytes(path);
    try {
        return decodePttPicture(bytes, options);
    } catch (const PlatformError& error) {
        throw PlatformError(pictureFileError(path, error.message()));
    }
}

QByteArray encodePttPicture(const QImage& image, std::optional<qint32> password)
{
    if (image.isNull())
        throw PlatformError(QStringLiteral("没有可保存的图片。"));
    // The password is checked before anything is encoded, so an invalid one produces no bytes.
    if (password && !isPttPassword(*password))
        throw PlatformError(QStringLiteral("密码错误：密码最多八位数字！"));

    // RGB32 lets each scan line be read as QRgb values below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();

    QByteArray out;
    // A token of a photograph takes about six bytes on average.
    out.reserve(qsizetype(width + 1) * (height + 1) * 7 + 64);
    appendNumber(out, width);
    out.append(',');
    appendNumber(out, height);
    out.append(',');
    if (password) {
        out.append('1');
        appendNumber(out, pttPasswordCheck(*password));
    } else {
        out.append('2');
        appendNumber(out, pttColourCheck(colourValue(rgb.pixel(0, 0))));
    }
    // The header ends with the comma of its third field, which readHeader requires.
    out.append(",\r\n");

    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Each row starts from the outside value -1, which no 24-bit colour equals, so x = 0 of
        // every row but the first is written as the number -1 - current.
        qint64 left = -1;
        for (int x = 0; x <= width; ++x) {
            // x = W is the outside position; its token is left + 1, never "s".
            const qint64 current = x < width ? colourValue(row[x]) : -1;
            // Only the very first token is the raw colour value, as RowDecoder reads index 0.
            if (x == 0 && y == 0)
                appendNumber(out, current);
            else if (left == current)
                out.append('s');
            else
                appendNumber(out, left - current);
            out.append(',');
            left = current;
        }
        out.append("\r\n");
    }
    // The row below the picture lies wholly outside it: -1 beside -1 everywhere.
    for (int x = 0; x <= width; ++x)
        out.append("s,");
    out.append("\r\n");
    return out;
}

void WritePttPicture(const QImage& image, const QString& path, std::optional<qint32> password)
{
    // The bytes are built in full before writeFileAtomic is called, so an encoding error leaves
    // the file untouched.
    writeFileAtomic(path, encodePttPicture(image, password));
}
