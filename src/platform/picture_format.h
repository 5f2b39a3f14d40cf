#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The picture formats a file may hold, named as Qt's image readers name them ("jpeg", "png",
// "webp", "svg", "ppm", ...), and which of them this desktop can show: JPEG through libjpeg-turbo,
// bitmaps and drawings (SVG) through our own readers always, every other format when a Qt image
// reader for it is installed.

struct PictureFormat {
    QByteArray name;        // empty: the file holds no picture
    bool readable = false;  // a reader for it is here

    bool isPicture() const { return !name.isEmpty(); }
};

// The format of a file by its first bytes; where they carry no signature (TGA, WBMP), or are not
// of any format, by the name's extension, so that the reader says what is wrong with a damaged
// file, a file that cannot be read or an empty one by its name too. A file that neither its
// bytes nor its name make a picture is none.
PictureFormat pictureFormatOfFile(const QString& path);
// The same from the first bytes (at least 64 where the file has them) and the file name.
PictureFormat pictureFormatOf(const QByteArray& head, const QString& fileName);
// The format a file's first bytes show by their signature only; none for other content.
PictureFormat pictureFormatOfContent(const QString& path);
// The format a file name's extension names, whatever the file holds; none for another name.
PictureFormat pictureFormatOfName(const QString& fileName);

// The extension of the last component of a stored, Windows-style or native path, in lower case;
// empty when it has none.
QString extensionOf(const QString& fileName);

// True when this desktop shows pictures of the format.
bool canReadPictureFormat(const QByteArray& format);

// The extensions, in lower case and without the dot, of every format this desktop shows: "jpg",
// "jpeg", "bmp", "png", ..., those of the installed readers.
QStringList readablePictureExtensions();
