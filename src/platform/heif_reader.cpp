/*
 * Decodes the primary picture of a HEIF file held in memory into a 32-bit QImage through libheif.
 * decodeHeif reads the bytes into a context and takes the primary image handle. It refuses sizes
 * that beyondPixelBound reports, then asks shownSizeOf for the size to show, and coveringThumbnail
 * may put a smaller stored thumbnail in the primary's place. The chosen handle is decoded to
 * interleaved 8-bit RGB or RGBA and copied out before the libheif objects are released. check
 * turns each libheif error into a PlatformError naming the kind.
 */
#include "platform/heif_reader.h"

#include "platform/core/platform_error.h"
#include "platform/picture_file_error.h"

#include <libheif/heif.h>

#include <memory>
#include <vector>

namespace {

// One deleter serves every libheif object held here: the pointer type picks the overload, so each
// Owned<T> frees its object with the matching libheif call.
struct Release {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
template <typename T>
using Owned = std::unique_ptr<T, Release>;

// Returns on success. Otherwise it throws, with separate messages for a coding that has no
// decoder, for bytes that are no HEIF file, and for any other failure, which is reported as a
// damaged picture.
void check(const heif_error& error, const QString& kind)
{
    if (error.code == heif_error_Ok)
        return;
    // The coding of the picture has no decoder among libheif's plugins here.
    if (error.code == heif_error_Unsupported_feature && error.subcode == heif_suberror_Unsupported_codec)
        throw PlatformError(unreadableFormatReason(kind.toLatin1()));
    if (error.code == heif_error_Invalid_input && error.subcode == heif_suberror_No_ftyp_box)
        throw PlatformError(QStringLiteral("文件内容不是 %1 图片").arg(kind));
    throw PlatformError(QStringLiteral("%1 图片已损坏").arg(kind));
}

QSize sizeOf(const heif_image_handle* handle)
{
    return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

// The smallest thumbnail of the picture that covers the shown size; none when none does.
Owned<heif_image_handle> coveringThumbnail(const heif_image_handle* primary, QSize shown)
{
    // Nothing is searched when the picture has no thumbnails or no shown size was asked for, so
    // the primary picture is decoded.
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    if (count <= 0 || shown.isEmpty())
        return nullptr;
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Owned<heif_image_handle> best;
    for (const heif_item_id id : ids) {
        heif_image_handle* found = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &found).code != heif_error_Ok)
            continue;
        Owned<heif_image_handle> thumbnail(found);
        const QSize size = sizeOf(found);
        const bool covers = size.width() >= shown.width() && size.height() >= shown.height();
        // Of the thumbnails whose two sides both reach the shown size, the narrowest is kept, and
        // the first one on a tie. For a shown 300 x 200, a 320 x 240 thumbnail beats a 640 x 480
        // one, and a 160 x 120 one is never taken.
        if (covers && (!best || size.width() < sizeOf(best.get()).width()))
            best = std::move(thumbnail);
    }
    return best;
}

}  // namespace

LibraryPicture decodeHeif(const QByteArray& bytes, const QString& kind, const ShownSizeOf& shownSizeOf)
{
    const Owned<heif_context> context(heif_context_alloc());
    // The context reads the bytes in place without copying them, so bytes must outlive context;
    // here both end with this call.
    check(heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr),
          kind);
    heif_image_handle* found = nullptr;
    check(heif_context_get_primary_image_handle(context.get(), &found), kind);
    const Owned<heif_image_handle> primary(found);
    const QSize natural = sizeOf(primary.get());
    if (beyondPixelBound(natural.width(), natural.height()))
        throw PlatformError(tooLargePictureReason(kind, natural.width(), natural.height()));

    const QSize shown = shownSizeOf ? shownSizeOf(natural) : QSize();
    const Owned<heif_image_handle> thumbnail = shown == natural ? nullptr : coveringThumbnail(primary.get(), shown);
    heif_image_handle* chosen = thumbnail ? thumbnail.get() : primary.get();

    const bool alpha = heif_image_handle_has_alpha_channel(chosen);
    const Owned<heif_decoding_options> options(heif_decoding_options_alloc());
    // Higher bit depths are brought down to 8 bits per channel, which the RGB888 and RGBA8888
    // wrapping below expects.
    options->convert_hdr_to_8bit = 1;
    heif_image* decoded = nullptr;
    check(heif_decode_image(chosen, &decoded, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()),
          kind);
    const Owned<heif_image> image(decoded);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0)
        throw PlatformError(QStringLiteral("%1 图片已损坏").arg(kind));
    if (beyondPixelBound(width, height))
        throw PlatformError(tooLargePictureReason(kind, width, height));
    // stored only wraps the plane that image owns, with rows stride bytes apart. Converting to
    // ARGB32 or RGB32 makes the copy that survives image being released on return.
    const QImage stored(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QImage copy = stored.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (copy.isNull())
        throw PlatformError(QStringLiteral("内存不足，无法处理 %1 图片").arg(kind));
    // The primary picture decoded is as large as its coded pixels, whatever size its header gave;
    // a thumbnail stands for the picture only where its pixels lie between the shown size and the
    // picture's, which a damaged file's need not.
    const bool standsFor = thumbnail && copy.width() <= natural.width() && copy.height() <= natural.height()
                           && copy.width() >= shown.width() && copy.height() >= shown.height();
    // With natural 4000 x 3000, shown 400 x 300 and a 512 x 384 thumbnail decoded, the 512 x 384
    // pixels are returned with 4000 x 3000 as the picture's size. A decoded primary is returned at
    // its pixels' own size.
    return {copy, standsFor ? natural : copy.size()};
}
