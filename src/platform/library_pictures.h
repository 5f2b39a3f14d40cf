#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Pictures of the kinds that readers of their own take, not Qt's: TGA (ours, with or without the
// footer Qt's reader needs), HEIC and AVIF (libheif), JPEG XL (libjxl) and JPEG 2000 (OpenJPEG).
// Each is turned upright as its file says and decoded at the size it is shown at where its
// library can decode a smaller picture (a JPEG 2000 at a lower resolution, a HEIF picture from
// its own thumbnail), else whole.
struct LibraryPicture {
    QImage image;
    QSize naturalSize;  // the whole picture's, upright; larger than the image's when reduced
};

// The size a picture of that natural size is shown at; empty, or no function, for the whole.
using ShownSizeOf = std::function<QSize(QSize natural)>;

// True for the formats read so, which every desktop with the program's libraries shows.
bool hasLibraryReader(const QByteArray& format);

// The kind's name in messages: "HEIC", "JPEG XL", ...
inline QString libraryKindName(const QByteArray& format)
{
    if (format == "heif")
        return QStringLiteral("HEIC");
    if (format == "jxl")
        return QStringLiteral("JPEG XL");
    if (format == "jp2")
        return QStringLiteral("JPEG 2000");
    return QString::fromLatin1(format.toUpper());
}

// Decodes the bytes of a file of that format. Content of another kind, a picture beyond the
// pixel bound, a file cut short, a damaged picture and a reader that cannot be loaded (the
// desktop lacks its libraries) throw PlatformError with the reason, for a message that names
// the file.
LibraryPicture decodeLibraryPicture(const QByteArray& format, const QByteArray& bytes, const ShownSizeOf& shownSizeOf);
