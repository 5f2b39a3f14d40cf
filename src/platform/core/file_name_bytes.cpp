/*
 * Converts between raw file-name bytes and reversible text, where fileNameBytes undoes
 * fileNameText's surrogate escapes byte for byte, and gives readable forms through fileNameShown
 * and shownPath, which decode the recovered bytes as UTF-8 or the local encoding.
 */
#include "platform/core/file_name_bytes.h"

#include "platform/core/text_codec.h"

namespace {

// A byte b escapes as U+DC00 + b; for example byte 0xB9 becomes U+DCB9, which fileNameBytes turns
// back into 0xB9.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 character at the start of bytes, or 0 when it is none (a stray
// continuation byte, an overlong form, a surrogate, a code point above U+10FFFF, a cut sequence).
qsizetype utf8CharacterLength(QByteArrayView bytes, char32_t& codePoint)
{
    const auto b0 = uchar(bytes[0]);
    qsizetype length = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        codePoint = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        codePoint = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        codePoint = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is no character, so its lead byte escapes alone.
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const auto b = uchar(bytes[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    // Rejects overlong forms such as C0 80 for NUL (0 is below the minimum 0x80), and values
    // UTF-16 could not hold as a character.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool isEscape(char32_t c)
{
    // Only bytes 0x80 to 0xFF and the backslash are ever escaped, so other code units in the
    // low-surrogate range count as plain text.
    return (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) || c == kEscapeBase + u'\\';
}

}  // namespace

QString fileNameText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        char32_t codePoint = 0;
        const qsizetype length = utf8CharacterLength(bytes, codePoint);
        if (length == 0 || codePoint == u'\\') {
            text.append(QChar(char16_t(kEscapeBase + uchar(bytes[0]))));
            bytes = bytes.sliced(1);
            continue;
        }
        text.append(QChar::fromUcs4(codePoint));
        bytes = bytes.sliced(length);
    }
    return text;
}

QByteArray fileNameBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isEscape(text[i].unicode()))
            continue;
        // The text between escapes is encoded as UTF-8 in one run rather than character by
        // character.
        bytes.append(text.sliced(plainFrom, i - plainFrom).toUtf8());
        bytes.append(char(text[i].unicode() - kEscapeBase));
        plainFrom = i + 1;
    }
    bytes.append(text.sliced(plainFrom).toUtf8());
    return bytes;
}

QString fileNameShown(QByteArrayView bytes)
{
    const QByteArray name = bytes.toByteArray();
    return isMultiByteUtf8(name) ? QString::fromUtf8(name) : decodeLocalText(name);
}

QString shownPath(QStringView text)
{
    for (const QChar c : text) {
        if (!isEscape(c.unicode()))
            continue;
        // A byte that reads as nothing in either encoding shows as the replacement character.
        QString shown = fileNameShown(fileNameBytes(text));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // A high surrogate followed by a low one is a real character and is stepped over
            // whole; any unpaired surrogate left in the decoded text becomes U+FFFD.
            const bool paired = shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate();
            if (paired)
                ++i;
            else if (shown[i].isSurrogate())
                shown[i] = QChar::ReplacementCharacter;
        }
        return shown;
    }
    // Without any escape, the text already is what a person reads and comes back unchanged.
    return text.toString();
}
