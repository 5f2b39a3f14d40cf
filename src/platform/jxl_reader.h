#pragma once

#include <QByteArray>
#include <QImage>

// The picture of a JPEG XL file's bytes (a bare codestream or its container), the first frame
// of an animation, turned upright as the file says. libjxl decodes only whole pictures. Fails as
// decodeLibraryPicture does.
QImage decodeJxl(const QByteArray& bytes);
