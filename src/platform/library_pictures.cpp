/*
 * Sends TGA to its own reader and every other format to a picture module loaded at run time, whose
 * entry is looked up on first need and then reused. A failure the module reports, or a module that
 * cannot be loaded, becomes a PlatformError.
 */
#include "platform/library_pictures.h"

#include "platform/core/elf_needs.h"
#include "platform/core/platform_error.h"
#include "platform/picture_file_error.h"
#include "platform/picture_module.h"
#include "platform/tga_reader.h"

#include <dlfcn.h>

namespace {

// The module's entry, loaded once, on the first picture that needs it; none when the module or
// one of its libraries cannot be loaded.
ModuleDecode moduleEntry()
{
    // Initialised once even across threads; a failed load is kept as null and never tried again.
    static const ModuleDecode entry = [] {
        void* module = openOwnLibrary(kPictureModule, RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves every symbol at once, so a missing library fails here rather than
        // during a decode.
        return module ? reinterpret_cast<ModuleDecode>(dlsym(module, kPictureModuleEntry)) : nullptr;
    }();
    return entry;
}

}  // namespace

bool hasLibraryReader(const QByteArray& format)
{
    return format == "tga" || format == "heif" || format == "avif" || format == "jxl" || format == "jp2";
}

LibraryPicture decodeLibraryPicture(const QByteArray& format, const QByteArray& bytes, const ShownSizeOf& shownSizeOf)
{
    if (format == "tga") {
        const QImage tga = decodeTga(bytes);
        // TGA is never reduced, so its natural size is the image's.
        return {tga, tga.size()};
    }
    const ModuleDecode decode = moduleEntry();
    if (!decode)
        throw PlatformError(unreadableFormatReason(libraryKindName(format).toLatin1()));
    const ModulePicture decoded = decode(format, bytes, shownSizeOf);
    // A non-empty failure text is the module's reason, thrown as it is.
    if (!decoded.failure.isEmpty())
        throw PlatformError(decoded.failure);
    return decoded.picture;
}
