#include "platform/core/text_codec.h"

#include "platform/core/text_lines.h"

#include <QList>
#include <QSysInfo>

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

// Bytes that are not GB18030 are not dropped or replaced: each one decodes to a lone low
// surrogate U+DC80..U+DCFF ("surrogate escape") and encodes back to the same byte. Lone
// surrogates cannot be written in GB18030, so the escape never collides with real text, and a
// file with stray bytes survives a read and rewrite byte for byte.

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(char16_t unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

const char* utf16Name()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// One conversion descriptor per direction and thread: iconv_open is costly and a descriptor
// carries state, so it must not be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter& decoder()
{
    thread_local Converter c(utf16Name(), "GB18030");
    return c;
}

Converter& encoder()
{
    thread_local Converter c("GB18030", utf16Name());
    return c;
}

bool isAscii(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

QString decodeLocalText(const QByteArray& bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);

    Converter& conv = decoder();
    QString out;
    if (!conv.valid()) {
        // Without the converter no byte can be read as text; keep every one as an escape.
        out.reserve(bytes.size());
        for (char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            out.append(b < 0x80 ? QChar(b) : QChar(char16_t(kEscapeBase + b)));
        }
        return out;
    }
    conv.reset();

    // Every input byte yields at most one UTF-16 unit (a four-byte sequence gives two units).
    out.resize(bytes.size());
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* outStart = reinterpret_cast<char*>(out.data());
    char* outPtr = outStart;
    size_t outLeft = static_cast<size_t>(out.size()) * sizeof(char16_t);

    while (inLeft > 0) {
        const size_t r = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            // Cannot happen by the bound above; grow all the same rather than lose text.
            const qsizetype used = outPtr - outStart;
            out.resize(out.size() * 2 + 16);
            outStart = reinterpret_cast<char*>(out.data());
            outPtr = outStart + used;
            outLeft = static_cast<size_t>(out.size()) * sizeof(char16_t) - static_cast<size_t>(used);
            continue;
        }
        // EILSEQ: an invalid sequence starts here; EINVAL: the input ends inside a sequence.
        // Escape its first byte and go on with the next one, so a broken lead byte never
        // swallows the character (or line end) after it.
        if (outLeft < sizeof(char16_t)) {
            const qsizetype used = outPtr - outStart;
            out.resize(out.size() + 16);
            outStart = reinterpret_cast<char*>(out.data());
            outPtr = outStart + used;
            outLeft = static_cast<size_t>(out.size()) * sizeof(char16_t) - static_cast<size_t>(used);
        }
        const char16_t escaped = kEscapeBase + static_cast<unsigned char>(*in);
        memcpy(outPtr, &escaped, sizeof escaped);
        outPtr += sizeof escaped;
        outLeft -= sizeof escaped;
        ++in;
        --inLeft;
        conv.reset();
    }
    out.resize((outPtr - outStart) / qsizetype(sizeof(char16_t)));
    return out;
}

namespace {

// Encodes a run of text that holds no escaped byte. Characters GB18030 cannot hold (only lone
// surrogates are such) become '?', the ANSI conversion's own replacement.
void encodeRun(Converter& conv, const char16_t* run, qsizetype length, QByteArray& out)
{
    if (length == 0)
        return;
    conv.reset();
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(run));
    size_t inLeft = static_cast<size_t>(length) * sizeof(char16_t);
    const qsizetype start = out.size();
    // At most four bytes per UTF-16 unit.
    out.resize(start + length * 4);
    char* outPtr = out.data() + start;
    size_t outLeft = static_cast<size_t>(length) * 4;

    while (inLeft > 0) {
        const size_t r = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            const qsizetype used = outPtr - out.data();
            out.resize(out.size() * 2 + 16);
            outPtr = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
            continue;
        }
        if (outLeft < 1) {
            const qsizetype used = outPtr - out.data();
            out.resize(out.size() + 16);
            outPtr = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
        }
        *outPtr++ = '?';
        --outLeft;
        in += sizeof(char16_t);
        inLeft -= std::min(inLeft, sizeof(char16_t));
        conv.reset();
    }
    out.resize(outPtr - out.data());
}

}  // namespace

QByteArray encodeLocalText(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();

    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    QByteArray out;
    out.reserve(n * 2);

    Converter& conv = encoder();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isEscapedByte(units[i]))
            continue;
        // A low surrogate that follows a high one is half of a real character, not an escape.
        if (i < n && i > 0 && QChar::isHighSurrogate(units[i - 1]))
            continue;
        if (conv.valid()) {
            encodeRun(conv, units + runStart, i - runStart, out);
        } else {
            for (qsizetype j = runStart; j < i; ++j)
                out.append(units[j] < 0x80 ? char(units[j]) : '?');
        }
        if (i < n)
            out.append(char(units[i] - kEscapeBase));
        runStart = i + 1;
    }
    return out;
}

namespace {

bool isContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return b >= low && b <= high;
}

}  // namespace

bool isMultiByteUtf8(const QByteArray& bytes)
{
    bool multiByte = false;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The range of the second byte narrows for the leads whose short forms would be
        // overlong (E0, F0), surrogates (ED) or beyond U+10FFFF (F4).
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > size || !isContinuation(static_cast<unsigned char>(bytes[i + 1]), low, high))
            return false;
        for (int k = 2; k < length; ++k) {
            if (!isContinuation(static_cast<unsigned char>(bytes[i + k])))
                return false;
        }
        multiByte = true;
        i += length;
    }
    return multiByte;
}

QStringList decodeTextLines(const QByteArray& bytes)
{
    if (!isMultiByteUtf8(bytes))
        return decodeLocalTextLines(bytes);
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringList lines;
    for (const QByteArrayView line : splitLines(QByteArrayView(text)))
        lines.append(QString::fromUtf8(line));
    return lines;
}

QStringList decodeLocalTextLines(const QByteArray& bytes)
{
    QStringList lines;
    for (const QByteArrayView line : splitLines(QByteArrayView(bytes)))
        lines.append(decodeLocalText(line.toByteArray()));
    return lines;
}
