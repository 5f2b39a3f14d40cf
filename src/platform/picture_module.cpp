// The module of the picture libraries (picture_module.h).
#include "platform/picture_module.h"

#include "platform/core/platform_error.h"
#include "platform/heif_reader.h"
#include "platform/jp2_reader.h"
#include "platform/jxl_reader.h"

// Exported with C linkage so its name stays unmangled and matches kPictureModuleEntry. A
// PlatformError or a failed allocation comes back as failure text, not as a thrown exception.
extern "C" Q_DECL_EXPORT ModulePicture morphaluxDecodePicture(const QByteArray& format, const QByteArray& bytes,
                                                              const ShownSizeOf& shownSizeOf)
{
    ModulePicture decoded;
    try {
        if (format == "jxl") {
            const QImage image = decodeJxl(bytes);
            // The JPEG XL reader gets no shownSizeOf, so the natural size is simply the decoded
            // image's own size.
            decoded.picture = {image, image.size()};
        } else if (format == "jp2") {
            decoded.picture = decodeJp2(bytes, shownSizeOf);
        } else {
            // Any other format, such as "heif" or "avif", goes to the HEIF reader.
            decoded.picture = decodeHeif(bytes, libraryKindName(format), shownSizeOf);
        }
    } catch (const PlatformError& error) {
        decoded.failure = error.message();
    } catch (const std::bad_alloc&) {
        decoded.failure = QStringLiteral("内存不足，无法处理 %1 图片").arg(libraryKindName(format));
    }
    return decoded;
}
