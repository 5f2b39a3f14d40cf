#include "platform/library_pictures.h"

#include "platform/heif_reader.h"
#include "platform/jp2_reader.h"
#include "platform/jxl_reader.h"
#include "platform/tga_reader.h"

bool hasLibraryReader(const QByteArray& format)
{
    return format == "tga" || format == "heif" || format == "avif" || format == "jxl" || format == "jp2";
}

QString libraryKindName(const QByteArray& format)
{
    if (format == "heif")
        return QStringLiteral("HEIC");
    if (format == "jxl")
        return QStringLiteral("JPEG XL");
    if (format == "jp2")
        return QStringLiteral("JPEG 2000");
    return QString::fromLatin1(format.toUpper());
}

LibraryPicture decodeLibraryPicture(const QByteArray& format, const QByteArray& bytes, const ShownSizeOf& shownSizeOf)
{
    const QString kind = libraryKindName(format);
    if (format == "heif" || format == "avif")
        return decodeHeif(bytes, kind, shownSizeOf);
    if (format == "jxl") {
        const QImage jxl = decodeJxl(bytes);
        return {jxl, jxl.size()};
    }
    if (format == "jp2")
        return decodeJp2(bytes, shownSizeOf);
    const QImage tga = decodeTga(bytes);
    return {tga, tga.size()};
}
