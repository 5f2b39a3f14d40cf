#pragma once

#include "platform/library_pictures.h"

// The picture of a JPEG 2000 file's bytes (a JP2 file or a bare codestream), decoded at the
// lowest of its resolutions that covers the shown size: each lower one halves both sides. Fails
// as decodeLibraryPicture does.
LibraryPicture decodeJp2(const QByteArray& bytes, const ShownSizeOf& shownSizeOf);
