#include "fuzz_support.h"

#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"

// Feeds any bytes to the JPEG decoder at one of its reductions (picked by the input's length, so
// that JPEG files are seeds as they stand): it must decode them at the size the header gives,
// reduced and rounded up, or throw PlatformError, nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int denominator = 1 << (size % 4);
    const QByteArray bytes = fuzzBytes(data, size);
    const QSize full = jpegImageSize(bytes);
    // Small pictures keep each run fast; the limit itself is tested by the unit tests.
    if (full.isValid() && qint64(full.width()) * full.height() > (1 << 22))
        return 0;
    try {
        const QImage image = decodeJpeg(bytes, denominator);
        FUZZ_CHECK(full.isValid(), "a picture decoded whose header cannot be read");
        const QSize expected((full.width() + denominator - 1) / denominator,
                             (full.height() + denominator - 1) / denominator);
        FUZZ_CHECK(image.size() == expected, "the picture's size is not the header's");
    } catch (const PlatformError&) {
    }
    return 0;
}
