#include "fuzz_support.h"

#include "platform/core/platform_error.h"
#include "platform/heif_reader.h"
#include "platform/jp2_reader.h"
#include "platform/jxl_reader.h"
#include "platform/picture_format.h"

#include <QCoreApplication>

// Feeds any bytes to the readers of the picture libraries (HEIF, JPEG XL, JPEG 2000) as the kind
// their first bytes show, each asked for a picture shown at a quarter of its size: it must give
// a picture no larger than its natural size and, when smaller, at least as large as shown, or
// throw PlatformError, nothing else.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QByteArray format = pictureFormatOf(bytes.left(512), QString()).name;
    QSize shown;
    const ShownSizeOf quarter = [&](QSize natural) {
        // Pictures this large take seconds a run: enough that the bound is checked before.
        FUZZ_CHECK(qint64(natural.width()) * natural.height() <= (qint64(1) << 28), "a picture beyond the bound");
        shown = natural / 4;
        return shown;
    };
    try {
        LibraryPicture picture;
        if (format == "jxl") {
            const QImage image = decodeJxl(bytes);
            picture = {image, image.size()};
        } else if (format == "jp2") {
            picture = decodeJp2(bytes, quarter);
        } else if (format == "heif" || format == "avif") {
            picture = decodeHeif(bytes, QStringLiteral("HEIC"), quarter);
        } else {
            return 0;
        }
        FUZZ_CHECK(!picture.image.isNull(), "a decoded picture without pixels");
        FUZZ_CHECK(picture.image.width() <= picture.naturalSize.width()
                       && picture.image.height() <= picture.naturalSize.height(),
                   "a picture larger than its natural size");
        if (picture.image.size() != picture.naturalSize)
            FUZZ_CHECK(
                shown.isValid() && picture.image.width() >= shown.width() && picture.image.height() >= shown.height(),
                "a reduced picture smaller than shown");
    } catch (const PlatformError&) {
    }
    return 0;
}
