/*
 * Decodes a JPEG XL file with libjxl in a single pass. The signature is checked, a decoder and a
 * thread runner are made, and all the bytes are given at once with the input closed; then a loop
 * answers the decoder's events. Basic info checks the pixel bound, records alpha and sets the
 * thread count. The request for an output buffer allocates an upright image that libjxl writes
 * into directly. The full-image event converts that image to Qt's 32-bit formats, and every other
 * way out throws PlatformError.
 */
#include "platform/jxl_reader.h"

#include "platform/core/platform_error.h"
#include "platform/large_image.h"
#include "platform/picture_file_error.h"

#include <jxl/decode_cxx.h>
#include <jxl/resizable_parallel_runner_cxx.h>

namespace {

const QString kKind = QStringLiteral("JPEG XL");

[[noreturn]] void damaged()
{
    throw PlatformError(QStringLiteral("%1 图片已损坏").arg(kKind));
}

}  // namespace

QImage decodeJxl(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    // Results below JXL_SIG_CODESTREAM are too few bytes or no JPEG XL; a bare codestream and a
    // container both pass.
    if (JxlSignatureCheck(data, size_t(bytes.size())) < JXL_SIG_CODESTREAM)
        throw PlatformError(QStringLiteral("文件内容不是 %1 图片").arg(kKind));
    const JxlDecoderPtr decoder = JxlDecoderMake(nullptr);
    const JxlResizableParallelRunnerPtr runner = JxlResizableParallelRunnerMake(nullptr);
    if (!decoder || !runner
        || JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS
        || JxlDecoderSetParallelRunner(decoder.get(), JxlResizableParallelRunner, runner.get()) != JXL_DEC_SUCCESS
        || JxlDecoderSetInput(decoder.get(), data, size_t(bytes.size())) != JXL_DEC_SUCCESS)
        damaged();
    // With the input closed, a file cut short ends in JXL_DEC_NEED_MORE_INPUT, which is reported
    // as incomplete, instead of the decoder waiting for bytes.
    JxlDecoderCloseInput(decoder.get());

    // Four channels of a byte each, alpha opaque where the picture has none.
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    bool alpha = false;
    QImage image;
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO: {
            JxlBasicInfo info;
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS)
                damaged();
            // Refused here, before any pixel buffer is allocated.
            if (beyondPixelBound(info.xsize, info.ysize))
                throw PlatformError(tooLargePictureReason(kKind, info.xsize, info.ysize));
            alpha = info.alpha_bits > 0;
            JxlResizableParallelRunnerSetThreads(runner.get(),
                                                 JxlResizableParallelRunnerSuggestThreads(info.xsize, info.ysize));
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            // The size of the picture turned upright, which the decoder knows.
            size_t needed = 0;
            if (JxlDecoderImageOutBufferSize(decoder.get(), &format, &needed) != JXL_DEC_SUCCESS)
                damaged();
            JxlBasicInfo info;
            JxlDecoderGetBasicInfo(decoder.get(), &info);
            // Orientations from transpose upward swap the sides: 4000x3000 with a quarter turn
            // becomes 3000x4000.
            const bool sideways = info.orientation >= JXL_ORIENT_TRANSPOSE;
            const QSize upright = sideways ? QSize(int(info.ysize), int(info.xsize))
                                           : QSize(int(info.xsize), int(info.ysize));
            image = newLargeImage(upright, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
            if (image.isNull())
                throw PlatformError(QStringLiteral("内存不足，无法处理 %1 图片").arg(kKind));
            // Four bytes a pixel leave lines unpadded, so the sizes match exactly, e.g. 3000x4000
            // needs 48,000,000 bytes.
            if (size_t(image.sizeInBytes()) != needed
                || JxlDecoderSetImageOutBuffer(decoder.get(), &format, image.bits(), needed) != JXL_DEC_SUCCESS)
                damaged();
            break;
        }
        case JXL_DEC_FULL_IMAGE:
            // Turns the byte-ordered RGBA/RGBX into the 32-bit ARGB or RGB that Qt paints fastest.
            image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            return image;
        case JXL_DEC_NEED_MORE_INPUT:
            throw PlatformError(incompletePictureReason(kKind, QStringLiteral("图片数据不全")));
        // Success before a full image means no frame was produced.
        case JXL_DEC_SUCCESS:
        case JXL_DEC_ERROR:
            damaged();
        // Other events need nothing and the loop asks again.
        default:
            break;
        }
    }
}
