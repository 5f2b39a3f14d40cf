#include "platform/svg_head.h"

#include "platform/core/bounded_read.h"

namespace {

// How far into a file its first element is looked for. Longer heads are read only for XML text
// that has not reached its first element, in steps, so a short licence costs one small read more.
constexpr qint64 kFirstElementBound = qint64(1) << 20;
constexpr qint64 kHeadStep = 32;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameEnd(char c)
{
    return isSpace(c) || c == '>' || c == '/' || c == '[';
}

// The end of what starts at a position and ends with a mark, -1 when the bytes end before it.
qsizetype endOf(QByteArrayView text, qsizetype at, QByteArrayView mark)
{
    const qsizetype found = text.indexOf(mark, at);
    return found < 0 ? -1 : found + mark.size();
}

// The end of a document type declaration, after its internal subset with its quoted texts,
// comments and processing instructions; -1 when the bytes end before it.
qsizetype doctypeEnd(QByteArrayView text, qsizetype at)
{
    char quote = 0;
    int brackets = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (text.sliced(at).startsWith("<!--") || text.sliced(at).startsWith("<?")) {
            const qsizetype end = endOf(text, at + 2, c == '<' && text[at + 1] == '!' ? "-->" : "?>");
            if (end < 0)
                return -1;
            at = end - 1;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return at + 1;
        }
    }
    return -1;
}

// The name at a position, up to the first space or end of a tag.
QByteArrayView nameAt(QByteArrayView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && !isNameEnd(text[end]))
        ++end;
    return text.sliced(at, end - at);
}

bool isSvgName(QByteArrayView name)
{
    const qsizetype colon = name.lastIndexOf(':');
    return name.sliced(colon + 1) == "svg";
}

}  // namespace

SvgHead svgHeadOf(QByteArrayView head)
{
    QByteArrayView text = head;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    qsizetype at = 0;
    for (;;) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        const QByteArrayView rest = text.sliced(at);
        if (rest.isEmpty())
            return at == 0 ? SvgHead::NotSvg : SvgHead::Undecided;
        if (rest[0] != '<')
            return SvgHead::NotSvg;
        if (QByteArrayView("<!DOCTYPE").startsWith(rest) || QByteArrayView("<!--").startsWith(rest))
            return SvgHead::Undecided;
        qsizetype end = -1;
        if (rest.startsWith("<?")) {
            end = endOf(rest, 2, "?>");
        } else if (rest.startsWith("<!--")) {
            end = endOf(rest, 4, "-->");
        } else if (rest.startsWith("<!DOCTYPE")) {
            qsizetype nameFrom = 9;
            while (nameFrom < rest.size() && isSpace(rest[nameFrom]))
                ++nameFrom;
            const QByteArrayView name = nameAt(rest, nameFrom);
            if (nameFrom + name.size() < rest.size() && isSvgName(name))
                return SvgHead::Svg;
            end = doctypeEnd(rest, nameFrom);
        } else if (rest[1] == '!') {
            return SvgHead::NotSvg;
        } else {
            const QByteArrayView name = nameAt(rest, 1);
            if (1 + name.size() == rest.size())
                return SvgHead::Undecided;
            return isSvgName(name) ? SvgHead::Svg : SvgHead::NotSvg;
        }
        if (end < 0)
            return SvgHead::Undecided;
        at += end;
    }
}

QByteArray readPictureHead(const QString& nativePath, qint64 count)
{
    QByteArray head = readFileHead(nativePath, count);
    while (head.size() == count && count < kFirstElementBound && svgHeadOf(head) == SvgHead::Undecided) {
        count = qMin(count * kHeadStep, kFirstElementBound);
        head = readFileHead(nativePath, count);
    }
    return head;
}
