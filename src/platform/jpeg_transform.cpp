#include "platform/jpeg_transform.h"

#include "platform/exif_block.h"
#include "platform/picture_orientation.h"

#include <turbojpeg.h>

#include <memory>

namespace {

// The transform of a mirror left to right, done first, and then quarter turns clockwise.
TJXOP transformOf(const Turn& turn)
{
    static constexpr TJXOP turned[] = {TJXOP_NONE, TJXOP_ROT90, TJXOP_ROT180, TJXOP_ROT270};
    // Mirrored and then turned: a half turn mirrors top to bottom, a quarter turn either way
    // mirrors on a diagonal.
    static constexpr TJXOP mirroredThenTurned[] = {TJXOP_HFLIP, TJXOP_TRANSVERSE, TJXOP_VFLIP, TJXOP_TRANSPOSE};
    return turn.mirrored ? mirroredThenTurned[turn.quarterTurns] : turned[turn.quarterTurns];
}

struct TransformerDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

}  // namespace

std::optional<QByteArray> turnJpegLosslessly(const QByteArray& jpeg, int quarterTurns)
{
    if (jpeg.isEmpty())
        return std::nullopt;
    Turn turn = turnOf(jpegExifOrientation(jpeg).value);
    turn.quarterTurns = ((turn.quarterTurns + quarterTurns) % 4 + 4) % 4;

    const std::unique_ptr<void, TransformerDeleter> transformer(tjInitTransform());
    if (!transformer)
        return std::nullopt;
    tjtransform transform = {};
    transform.op = transformOf(turn);
    // Blocks cut by the picture's edge cannot move losslessly: such a picture is refused rather
    // than trimmed or left with a strip of garbage.
    transform.options = TJXOPT_PERFECT;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int failed = tjTransform(transformer.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                   static_cast<unsigned long>(jpeg.size()), 1, &out, &outSize, &transform, 0);
    const std::unique_ptr<unsigned char, BufferDeleter> owned(out);
    if (failed != 0 || !out)
        return std::nullopt;
    const QByteArray turned(reinterpret_cast<const char*>(out), qsizetype(outSize));
    return withUprightOrientation(turned, jpegExifOrientation(turned));
}

QByteArray withExifBlockOf(const QByteArray& encoded, const QByteArray& source)
{
    return withExifSegment(encoded, jpegExifSegment(source));
}
