#pragma once

#include "platform/library_pictures.h"

// The primary picture of a HEIF file's bytes (HEIC, as phones store photos, and AVIF), turned,
// mirrored and cropped as its own properties say, decoded from the thumbnail the file holds
// where that covers the shown size. Fails as decodeLibraryPicture does, naming the kind.
LibraryPicture decodeHeif(const QByteArray& bytes, const QString& kind, const ShownSizeOf& shownSizeOf);
