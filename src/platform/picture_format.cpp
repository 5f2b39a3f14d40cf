/*
 * Tells a picture file's format from its first bytes or from its name's extension, together with
 * whether a reader here takes it. kFormats maps each format to its extensions and fixes the order
 * in which readablePictureExtensions lists them. formatOfSignature tries the content signatures in
 * a fixed order, and formatNamed pairs a name with canReadPictureFormat. pictureFormatOf prefers
 * the signature and falls back on the name, while pictureFormatOfContent goes by the signature
 * alone.
 */
#include "platform/picture_format.h"

#include "platform/core/bounded_read.h"
#include "platform/core/stored_path.h"
#include "platform/library_pictures.h"
#include "platform/svg_head.h"

#include <QImageReader>

#include <algorithm>

namespace {

struct FormatNames {
    const char* format;
    std::initializer_list<const char*> extensions;
};

// Every format we can tell, readable here or not, with the extensions its files carry. JPEG and
// bitmaps come first: their readers are ours.
const FormatNames kFormats[] = {
    {"jpeg", {"jpg", "jpeg", "jpe", "jfif"}},
    {"bmp", {"bmp", "dib"}},
    {"png", {"png"}},
    {"gif", {"gif"}},
    {"ico", {"ico"}},
    {"webp", {"webp"}},
    {"tiff", {"tif", "tiff"}},
    {"svg", {"svg"}},
    {"svgz", {"svgz"}},
    {"pbm", {"pbm"}},
    {"pgm", {"pgm"}},
    {"ppm", {"ppm", "pnm"}},
    {"xpm", {"xpm"}},
    {"xbm", {"xbm"}},
    {"tga", {"tga"}},
    {"wbmp", {"wbmp"}},
    {"icns", {"icns"}},
    {"mng", {"mng"}},
    {"avif", {"avif"}},
    {"heif", {"heic", "heif"}},
    {"jxl", {"jxl"}},
    {"jp2", {"jp2", "j2k", "jpf", "jpx"}},
    {"psd", {"psd"}},
    {"exr", {"exr"}},
    {"qoi", {"qoi"}},
    {"dds", {"dds"}},
    {"hdr", {"hdr"}},
};

bool startsWith(const QByteArray& head, qsizetype at, QByteArrayView signature)
{
    // Checks the size first, so the slice never reaches past the head.
    return head.size() >= at + signature.size() && QByteArrayView(head).sliced(at, signature.size()) == signature;
}

// An ISO media file (AVIF, HEIF) by its major brand and its compatible brands.
QByteArray isoMediaFormat(const QByteArray& head)
{
    // The box's size, its type and the major brand come first.
    if (head.size() < 12 || !startsWith(head, 4, "ftyp"))
        return {};
    // The box size is big-endian.
    const qsizetype boxSize = qsizetype(quint8(head[0])) << 24 | quint8(head[1]) << 16 | quint8(head[2]) << 8
                              | quint8(head[3]);
    // Brands are read up to the box's end, at least to offset 16, but never past the bytes held. A
    // 24-byte box gives compatible brands at 16 and 20. Offsets 12 to 15, the minor version, are
    // skipped.
    const qsizetype end = qMin(head.size(), qMax<qsizetype>(boxSize, 16));
    QList<QByteArrayView> brands{QByteArrayView(head).sliced(8, 4)};
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        brands.append(QByteArrayView(head).sliced(at, 4));
    // AVIF is sought among all the brands before HEIF, so a file that lists both avif and mif1
    // counts as AVIF.
    for (const QByteArrayView brand : brands) {
        if (brand == "avif" || brand == "avis")
            return "avif";
    }
    for (const QByteArrayView brand : brands) {
        if (brand == "heic" || brand == "heix" || brand == "hevc" || brand == "heim" || brand == "heis"
            || brand == "mif1" || brand == "msf1")
            return "heif";
    }
    return {};
}

QByteArray formatOfSignature(const QByteArray& head, const QString& extension)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("BM"))
        return "bmp";
    // Requires a non-zero count in bytes 4 and 5 besides the leading bytes.
    if (head.size() >= 6 && head.startsWith(QByteArrayView("\0\0\1\0", 4)) && (head[4] != 0 || head[5] != 0))
        return "ico";
    if (head.startsWith("RIFF") && startsWith(head, 8, "WEBP"))
        return "webp";
    if (head.startsWith(QByteArrayView("II*\0", 4)) || head.startsWith(QByteArrayView("MM\0*", 4)))
        return "tiff";
    // A 'P', a digit from 1 to 6, then whitespace or the start of a comment.
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6'
        && QByteArrayView(" \t\r\n#").contains(head[2])) {
        static const char* const kinds[] = {"pbm", "pgm", "ppm"};
        // (head[1] - '1') % 3 maps '1' and '4' to pbm, '2' and '5' to pgm, '3' and '6' to ppm.
        return kinds[(head[1] - '1') % 3];
    }
    if (head.startsWith("/* XPM */"))
        return "xpm";
    // Requires a width define as well as the leading text.
    if (head.startsWith("#define ") && head.contains("_width"))
        return "xbm";
    if (head.startsWith("icns"))
        return "icns";
    if (head.startsWith("\x8AMNG\r\n\x1A\n"))
        return "mng";
    if (const QByteArray iso = isoMediaFormat(head); !iso.isEmpty())
        return iso;
    if (head.startsWith("\xFF\x0A") || head.startsWith(QByteArrayView("\0\0\0\x0CJXL \r\n\x87\n", 12)))
        return "jxl";
    if (head.startsWith(QByteArrayView("\0\0\0\x0CjP  \r\n\x87\n", 12)) || head.startsWith("\xFF\x4F\xFF\x51"))
        return "jp2";
    if (head.startsWith("8BPS"))
        return "psd";
    if (head.startsWith("\x76\x2F\x31\x01"))
        return "exr";
    if (head.startsWith("qoif"))
        return "qoi";
    if (head.startsWith("DDS "))
        return "dds";
    if (head.startsWith("#?RADIANCE") || head.startsWith("#?RGBE"))
        return "hdr";
    // Any gzip stream starts this way, so it counts as svgz only under that extension.
    if (head.startsWith("\x1F\x8B") && extension == QLatin1String("svgz"))
        return "svgz";
    // Tried last: its head is text, which the binary signatures above could not match.
    if (svgHeadOf(head) == SvgHead::Svg)
        return "svg";
    return {};
}

PictureFormat formatNamed(const QByteArray& format)
{
    // An empty name is never readable.
    return {format, !format.isEmpty() && canReadPictureFormat(format)};
}

}  // namespace

QString extensionOf(const QString& fileName)
{
    // Either slash separates folders, and a dot counts only after the last separator: "Photo.JPG"
    // gives "jpg", "dir.v2/photo" gives an empty text.
    const qsizetype separator = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot <= separator ? QString() : fileName.mid(dot + 1).toLower();
}

bool canReadPictureFormat(const QByteArray& format)
{
    if (format == "jpeg" || format == "svg" || format == "svgz" || hasLibraryReader(format))
        return true;
    if (format.isEmpty())
        return false;
    // The toolkit's own readers, asked about without loading every picture plugin it has, which a
    // viewer's start would wait for.
    static const QByteArray builtIn[] = {"bmp", "png", "pbm", "pgm", "ppm", "xbm", "xpm"};
    // Checked before the list of installed formats, which loads the plugins.
    if (std::find(std::begin(builtIn), std::end(builtIn), format) != std::end(builtIn))
        return true;
    // Asked once, on first need, and kept for the rest of the run.
    static const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    return installed.contains(format);
}

PictureFormat pictureFormatOfName(const QString& fileName)
{
    const QString extension = extensionOf(fileName);
    if (extension.isEmpty())
        return {};
    // The first format that lists the extension gives it.
    for (const FormatNames& names : kFormats) {
        for (const char* name : names.extensions) {
            if (extension == QLatin1String(name))
                return formatNamed(names.format);
        }
    }
    return {};
}

PictureFormat pictureFormatOf(const QByteArray& head, const QString& fileName)
{
    // The extension is passed so that a gzip head can be told as svgz.
    const QByteArray signature = formatOfSignature(head, extensionOf(fileName));
    if (!signature.isEmpty())
        return formatNamed(signature);
    return pictureFormatOfName(fileName);
}

PictureFormat pictureFormatOfFile(const QString& path)
{
    const QString native = nativePath(path);
    // A file that cannot be read, or an empty one, by its name: its reader says what is wrong.
    const QByteArray head = readPictureHead(native, 512);
    return head.isEmpty() ? pictureFormatOfName(native) : pictureFormatOf(head, native);
}

PictureFormat pictureFormatOfContent(const QString& path)
{
    const QString native = nativePath(path);
    const QByteArray head = readPictureHead(native, 512);
    // Never falls back on the name: a head with no known signature gives an empty format, not
    // readable.
    return formatNamed(formatOfSignature(head, extensionOf(native)));
}

QStringList readablePictureExtensions()
{
    QStringList extensions;
    for (const FormatNames& names : kFormats) {
        // Only formats readable here contribute, in kFormats' order, each with all of its
        // extensions.
        if (!canReadPictureFormat(names.format))
            continue;
        for (const char* name : names.extensions)
            extensions.append(QLatin1String(name));
    }
    return extensions;
}
