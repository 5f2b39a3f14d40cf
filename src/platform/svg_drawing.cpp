// The library's headers come first: GLib's declare members that Qt's keywords would rename.
#include <librsvg/rsvg.h>

#include "platform/svg_drawing.h"

#include "platform/core/carried_toolkit.h"
#include "platform/core/elf_needs.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The functions of librsvg (2.52 or later) and of the libraries it brings with it, Cairo and GLib.
struct Rsvg {
    // Each field has the exact pointer type of the library function it stands for, so every call
    // through it is checked against the header's declaration even though the address comes from
    // dlsym.
    decltype(&rsvg_handle_new_from_stream_sync) newFromStream;
    decltype(&g_memory_input_stream_new_from_data) memoryStream;
    decltype(&rsvg_handle_set_dpi) setDpi;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) sizeInPixels;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions;
    decltype(&rsvg_handle_get_geometry_for_element) geometry;
    decltype(&rsvg_handle_render_document) renderDocument;
    decltype(&g_object_unref) unref;
    decltype(&g_error_free) errorFree;
    decltype(&cairo_image_surface_create_for_data) surfaceForData;
    decltype(&cairo_surface_destroy) surfaceDestroy;
    decltype(&cairo_surface_flush) surfaceFlush;
    decltype(&cairo_surface_status) surfaceStatus;
    decltype(&cairo_create) create;
    decltype(&cairo_destroy) destroy;
    decltype(&cairo_scale) scale;
};

// Looks a name up in the opened library and stores it cast to the field's own pointer type; true
// only when the name was found.
template <typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Opens the library and resolves every function in the order listed; the && chain stops at the
// first name not found and the whole set is then dropped, so a library missing any one function
// counts as no library.
std::optional<Rsvg> loaded()
{
    // Kept loaded for the run: its types stay registered with GLib. An album's player finds the
    // copy it carries first.
    void* library = openOwnLibrary(kDrawingLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Rsvg rsvg;
    const bool all = resolve(library, "rsvg_handle_new_from_stream_sync", rsvg.newFromStream)
                     && resolve(library, "g_memory_input_stream_new_from_data", rsvg.memoryStream)
                     && resolve(library, "rsvg_handle_set_dpi", rsvg.setDpi)
                     && resolve(library, "rsvg_handle_get_intrinsic_size_in_pixels", rsvg.sizeInPixels)
                     && resolve(library, "rsvg_handle_get_intrinsic_dimensions", rsvg.intrinsicDimensions)
                     && resolve(library, "rsvg_handle_get_geometry_for_element", rsvg.geometry)
                     && resolve(library, "rsvg_handle_render_document", rsvg.renderDocument)
                     && resolve(library, "g_object_unref", rsvg.unref)
                     && resolve(library, "g_error_free", rsvg.errorFree)
                     && resolve(library, "cairo_image_surface_create_for_data", rsvg.surfaceForData)
                     && resolve(library, "cairo_surface_destroy", rsvg.surfaceDestroy)
                     && resolve(library, "cairo_surface_flush", rsvg.surfaceFlush)
                     && resolve(library, "cairo_surface_status", rsvg.surfaceStatus)
                     && resolve(library, "cairo_create", rsvg.create) && resolve(library, "cairo_destroy", rsvg.destroy)
                     && resolve(library, "cairo_scale", rsvg.scale);
    if (!all)
        return std::nullopt;
    return rsvg;
}

const Rsvg* library()
{
    // A function-local static, so the load is tried once, on the first drawing; a failure is kept
    // too, and every later drawing gets NoLibrary without opening the library again.
    static const std::optional<Rsvg> rsvg = loaded();
    return rsvg ? &*rsvg : nullptr;
}

// The pixels of a CSS inch, as librsvg, browsers and the desktop's viewers take it.
constexpr double kDotsPerInch = 96;

}  // namespace

// Gives the librsvg handle back when the drawing goes; the reference to the functions stays valid
// because they live in the static inside library() for the rest of the run.
struct SvgDrawing::Handle {
    const Rsvg& rsvg;
    RsvgHandle* handle;

    ~Handle() { rsvg.unref(handle); }
};

// state_ keeps its default, Damaged, on every return where librsvg read no document from the
// bytes.
SvgDrawing::SvgDrawing(const QByteArray& document, bool longTexts)
{
    const Rsvg* rsvg = library();
    if (!rsvg) {
        state_ = State::NoLibrary;
        return;
    }
    GError* error = nullptr;
    // The stream only borrows the array's bytes (no free function is passed); the handle reads the
    // stream before it returns, so the stream is let go at once.
    GInputStream* stream = rsvg->memoryStream(document.constData(), gssize(document.size()), nullptr);
    // No base file: librsvg then resolves no reference to a file or the network.
    RsvgHandle* handle = rsvg->newFromStream(
        stream, nullptr, longTexts ? RSVG_HANDLE_FLAG_UNLIMITED : RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    rsvg->unref(stream);
    if (!handle) {
        if (error)
            rsvg->errorFree(error);
        return;
    }
    // From here the handle is owned, so every return below still releases it.
    handle_.reset(new Handle{*rsvg, handle});
    rsvg->setDpi(handle, kDotsPerInch);
    state_ = State::Read;

    // The size is taken in order: width and height in pixels, else the view box, else the extent
    // of what the whole document draws; a view box of 0 0 40 30 with no usable width gives 40 x
    // 30.
    double width = 0;
    double height = 0;
    if (rsvg->sizeInPixels(handle, &width, &height)) {
        size_ = QSizeF(width, height);
        return;
    }
    gboolean hasWidth = false;
    gboolean hasHeight = false;
    gboolean hasViewBox = false;
    RsvgLength lengthWidth{};
    RsvgLength lengthHeight{};
    RsvgRectangle viewBox{};
    rsvg->intrinsicDimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight, &hasViewBox, &viewBox);
    if (hasViewBox) {
        size_ = QSizeF(viewBox.width, viewBox.height);
        return;
    }
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    // A null element measures the whole document; when this fails too, size_ stays empty and draw
    // gives a transparent picture.
    if (rsvg->geometry(handle, nullptr, &ink, &logical, &error))
        size_ = QSizeF(ink.width, ink.height);
    else if (error)
        rsvg->errorFree(error);
}

SvgDrawing::~SvgDrawing() = default;

QImage SvgDrawing::draw(QSize size) const
{
    if (state_ != State::Read || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    // An empty own size would divide by zero in the scale below, so such a drawing comes back as
    // the cleared, transparent image.
    if (size_.isEmpty())
        return image;
    const Rsvg& rsvg = handle_->rsvg;
    // Cairo's ARGB32 is Qt's premultiplied ARGB32 word for word: it draws into the image itself.
    cairo_surface_t* surface = rsvg.surfaceForData(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                                   int(image.bytesPerLine()));
    bool drawn = false;
    if (rsvg.surfaceStatus(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cairo = rsvg.create(surface);
        // The drawing at its own size, scaled: a drawing without a view box scales too.
        rsvg.scale(cairo, size.width() / size_.width(), size.height() / size_.height());
        const RsvgRectangle viewport{0, 0, size_.width(), size_.height()};
        GError* error = nullptr;
        drawn = rsvg.renderDocument(handle_->handle, cairo, &viewport, &error);
        if (error)
            rsvg.errorFree(error);
        rsvg.destroy(cairo);
        // The context is destroyed and the surface flushed before the surface goes, so every pixel
        // Cairo wrote is in the image's own bits.
        rsvg.surfaceFlush(surface);
    }
    rsvg.surfaceDestroy(surface);
    // The surface only wrapped the image's memory, so the image keeps its pixels; a failed render
    // gives a null image, not a half-drawn one.
    return drawn ? image : QImage();
}
