#include "fuzz_support.h"

#include "platform/jpeg_codec.h"
#include "platform/jpeg_transform.h"
#include "platform/picture_orientation.h"

// Feeds any bytes to the readers of EXIF orientations, as a JPEG file and as a PNG file, and to
// the lossless turn: each must read an orientation of 1 to 8 whose value lies in the bytes, and a
// turned file must say upright, or give none; a camera's thumbnail is a part of the bytes that
// starts as a JPEG does; nothing may read beyond the bytes.
namespace {

void checkOrientation(const ExifOrientation& orientation, const QByteArray& bytes)
{
    FUZZ_CHECK(orientation.value >= 1 && orientation.value <= 8, "an orientation out of range");
    FUZZ_CHECK(orientation.offset < 0 || orientation.offset + 2 <= bytes.size(), "an orientation beyond the bytes");
    FUZZ_CHECK(withUprightOrientation(bytes, orientation).size() == bytes.size(), "the reset changed the size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    checkOrientation(jpegExifOrientation(bytes), bytes);
    checkOrientation(pngExifOrientation(bytes), bytes);
    FUZZ_CHECK(jpegExifSegment(bytes).size() <= bytes.size(), "an EXIF segment longer than the file");
    const QByteArray thumbnail = jpegExifThumbnail(bytes);
    FUZZ_CHECK(thumbnail.isEmpty() || (thumbnail.startsWith("\xFF\xD8") && bytes.contains(thumbnail)),
               "a thumbnail that is no part of the file");

    // Small pictures keep each run fast.
    const QSize full = jpegImageSize(bytes);
    if (!full.isValid() || qint64(full.width()) * full.height() > (1 << 20))
        return 0;
    const QImage small = decodeJpegThumbnailToCover(bytes, QSize(8, 8));
    FUZZ_CHECK(small.isNull() || (small.width() >= 8 && small.height() >= 8), "a thumbnail that does not cover");
    if (const std::optional<QByteArray> turned = turnJpegLosslessly(bytes, int(size % 4)))
        FUZZ_CHECK(jpegExifOrientation(*turned).value == 1, "a turned file that does not say upright");
    return 0;
}
