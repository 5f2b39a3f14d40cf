#pragma once

#include "platform/core/carried_toolkit.h"
#include "platform/library_pictures.h"

// The readers of HEIC, AVIF, JPEG XL and JPEG 2000 pictures live in a module of their own with
// the libraries they use (libheif with its codecs, libjxl, OpenJPEG), which the program loads
// on the first such picture: loaded with the program they would cost every start some tens of
// milliseconds. The module lies in "lib" beside the program, where its run path finds it
// (kPictureModule, platform/core/carried_toolkit.h).

// The module's one entry, by this name: the picture of the bytes of a file of the format
// ("heif", "avif", "jxl", "jp2"), or the reason it cannot be read in failure.
struct ModulePicture {
    LibraryPicture picture;
    QString failure;
};
using ModuleDecode = ModulePicture (*)(const QByteArray& format, const QByteArray& bytes,
                                       const ShownSizeOf& shownSizeOf);
inline constexpr const char* kPictureModuleEntry = "morphaluxDecodePicture";
