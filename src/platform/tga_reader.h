#pragma once

#include <QByteArray>
#include <QImage>

// The picture of a TGA file's bytes, with or without the footer of the format's second version
// (older tools and ImageMagick write none): colour-mapped, true-colour and grey pictures, plain
// or in runs, of 8, 15, 16, 24 and 32 bits a pixel, stored from any corner. Bytes that are no
// TGA picture, a picture beyond the pixel bound and bytes that end before their pixels do throw
// PlatformError with the reason, for a message that names the file.
QImage decodeTga(const QByteArray& bytes);
