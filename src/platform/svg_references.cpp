#include "platform/svg_references.h"

#include "platform/core/bounded_read.h"
#include "platform/core/platform_error.h"
#include "platform/picture_format.h"
#include "platform/svg_head.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

namespace {

// How deep drawings shown by drawings are taken in; the bound on bytes holds for them all.
constexpr int kNestingBound = 8;
// The SVG text of a packed document, unpacked to find its references.
constexpr qint64 kUnpackedBound = qint64(256) << 20;
// The longest text or attribute and the deepest nesting of elements the library reads in a
// document, unless told that the document is the program's own writing.
constexpr qsizetype kLibraryTextBound = 10000000;
constexpr int kLibraryDepthBound = 256;

struct Taking {
    QString root;  // the first document's folder, canonical, ending in "/"
    qint64 budget = kDrawingFilesBound;
    QStringList documents;  // the canonical files of the documents being taken in, outermost first
};

SvgDocument takenIn(const QByteArray& document, const QString& folder, Taking& taking);

// The canonical path of the file a reference names, when it lies in the drawing's folder or
// below; empty for a web address, data, a part of the document itself and a file elsewhere. A
// backslash separates folders, as in the addresses of files that librsvg and browsers read.
QString fileInFolder(const QString& reference, const QString& folder, const QString& root)
{
    const QString text = reference.trimmed().replace(u'\\', u'/');
    if (text.isEmpty() || text.startsWith(u'#'))
        return {};
    const QUrl url(text);
    QString path;
    if (url.scheme() == u"file" && (url.host().isEmpty() || url.host() == u"localhost"))
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return {};
    const QString canonical = QFileInfo(QDir(folder).filePath(path)).canonicalFilePath();
    return canonical.startsWith(root) ? canonical : QString();
}

// The type a picture is named by in data, for the kinds a drawing's pictures are drawn from.
QByteArray pictureMediaType(const QByteArray& bytes, const QString& name)
{
    static const struct {
        const char* format;
        const char* type;
    } kTypes[] = {
        {"png", "image/png"},   {"jpeg", "image/jpeg"}, {"gif", "image/gif"},    {"bmp", "image/bmp"},
        {"webp", "image/webp"}, {"tiff", "image/tiff"}, {"ico", "image/x-icon"},
    };
    const QByteArray format = pictureFormatOf(bytes.left(512), name).name;
    for (const auto& known : kTypes) {
        if (format == known.format)
            return known.type;
    }
    return {};
}

// The file a picture reference names as a data address, read through the guarded read and
// counted against the bound; empty when it is not to be taken in.
QByteArray pictureData(const QString& reference, const QString& folder, Taking& taking)
{
    const QString file = fileInFolder(reference, folder, taking.root);
    if (file.isEmpty() || taking.documents.contains(file) || taking.budget <= 0)
        return {};
    QByteArray bytes;
    try {
        bytes = readFileBytes(file, taking.budget);
    } catch (const PlatformError&) {
        return {};
    }
    taking.budget -= bytes.size();
    QByteArray type;
    QByteArray svg = bytes.startsWith("\x1F\x8B") ? unpackedSvgz(bytes, kUnpackedBound) : bytes;
    if (svgHeadOf(svg) == SvgHead::Svg) {
        if (taking.documents.size() >= kNestingBound)
            return {};
        taking.documents.append(file);
        bytes = takenIn(svg, QFileInfo(file).absolutePath(), taking).text;
        taking.documents.removeLast();
        type = "image/svg+xml";
    } else {
        type = pictureMediaType(bytes, file);
    }
    if (type.isEmpty())
        return {};
    return "data:" + type + ";base64," + bytes.toBase64();
}

// A name without its namespace prefix ("xlink:href", "svg:image").
QStringView localName(QStringView qualified)
{
    return qualified.sliced(qualified.lastIndexOf(u':') + 1);
}

bool showsPicture(QStringView element)
{
    return localName(element) == u"image" || localName(element) == u"feImage";
}

// Whether a document's text names anything but parts of itself and data, judged from the text of
// every href: without one the document is handed on as it stands, unread.
bool namesAnotherFile(QByteArrayView text)
{
    for (qsizetype at = text.indexOf("href"); at >= 0; at = text.indexOf("href", at + 4)) {
        qsizetype value = at + 4;
        while (value < text.size() && QByteArrayView(" \t\r\n=\"'").contains(text[value]))
            ++value;
        const QByteArrayView rest = text.sliced(value);
        if (!rest.startsWith('#') && !rest.startsWith("data:"))
            return true;
    }
    return false;
}

// The document written again, its pictures' references that can be taken in replaced by their
// data. Comments, processing instructions (style sheets of other files) and the document type
// are left out, its declared entities written out, an entity of a file dropped; names, namespace
// declarations and every other attribute are written as they stand. A document with a document
// type is always written again: the library would leave an entity of a file unread and refuse the
// document whole. The bytes unchanged when there is nothing to do or the text is no well-formed
// XML.
SvgDocument takenIn(const QByteArray& document, const QString& folder, Taking& taking)
{
    const QByteArray text = document.startsWith("\x1F\x8B") ? unpackedSvgz(document, kUnpackedBound) : document;
    const bool typed = text.contains("<!DOCTYPE");
    if (!typed && !namesAnotherFile(text))
        return {document};
    QXmlStreamReader reader(text);
    // Names as they stand, so that a prefix the document never declared (as drawing programs
    // leave) is no error.
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    // The pictures' data, long as they may be, go into the written text afterwards, each in the
    // place of a mark no document holds.
    const QByteArray mark = "picture-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '-';
    QList<QByteArray> pictures;
    // What the library's reader bounds in a stranger's document, held against the document's own
    // text: one text or attribute, and the depth of elements.
    qsizetype longest = 0;
    int depth = 0;
    int deepest = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            deepest = qMax(deepest, ++depth);
            writer.writeStartElement(reader.qualifiedName().toString());
            const bool picture = showsPicture(reader.qualifiedName());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                QString value = attribute.value().toString();
                longest = qMax(longest, value.size());
                if (picture && localName(attribute.qualifiedName()) == u"href") {
                    QByteArray data = pictureData(value, folder, taking);
                    if (!data.isEmpty()) {
                        value = QString::fromLatin1(mark + QByteArray::number(pictures.size()) + ';');
                        pictures.append(std::move(data));
                    }
                }
                writer.writeAttribute(attribute.qualifiedName().toString(), value);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            longest = qMax(longest, reader.text().size());
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:
            break;
        }
    }
    if (!(typed || !pictures.isEmpty()) || reader.hasError())
        return {document};
    QByteArray written;
    qsizetype from = 0;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QByteArray place = mark + QByteArray::number(i) + ';';
        const qsizetype at = out.indexOf(place, from);
        if (at < 0)
            return {document};
        written.append(QByteArrayView(out).sliced(from, at - from)).append(pictures[i]);
        from = at + place.size();
    }
    written.append(QByteArrayView(out).sliced(from));
    return {written, !pictures.isEmpty() && longest <= kLibraryTextBound && deepest <= kLibraryDepthBound};
}

}  // namespace

QByteArray unpackedSvgz(const QByteArray& bytes, qint64 bound)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype have = out.size();
        if (have > bound)
            break;
        out.resize(have + qMax<qsizetype>(65536, have));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + have);
        stream.avail_out = uInt(out.size() - have);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && out.size() <= bound ? out : QByteArray();
}

SvgDocument svgWithPicturesTakenIn(const QByteArray& document, const QString& nativeFile)
{
    const QFileInfo file(nativeFile);
    Taking taking;
    taking.root = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (taking.root.isEmpty())
        return {document};
    if (!taking.root.endsWith(u'/'))
        taking.root.append(u'/');
    taking.documents.append(file.canonicalFilePath());
    return takenIn(document, file.absolutePath(), taking);
}
