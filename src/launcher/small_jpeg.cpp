#include "launcher/small_jpeg.h"

#include "launcher/regular_file.h"

#include <strings.h>
#include <unistd.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// Small pictures only: a file of more is the program's to read.
constexpr size_t kMaxFileBytes = 32 << 20;

bool jpegName(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    const char* extension = path.c_str() + dot + 1;
    return strcasecmp(extension, "jpg") == 0 || strcasecmp(extension, "jpeg") == 0;
}

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void failed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->back, 1);
}

void quiet(j_common_ptr, int) {}

// Runs steps of libjpeg's that may fail; their failure comes back here. The steps hold no object
// with a destructor, so that none is skipped.
template <typename Steps>
bool runJpeg(Errors& errors, Steps steps)
{
    if (setjmp(errors.back))
        return false;
    steps();
    return true;
}

bool markerStarts(const jpeg_saved_marker_ptr marker, const char* head, size_t length)
{
    return marker->data_length >= length && std::memcmp(marker->data, head, length) == 0;
}

// Reads the file's head into `picture` and, when it is such a picture and `decode` is asked,
// decodes it there.
bool readJpeg(const std::string& path, int maxWidth, int maxHeight, bool decode, SmallJpeg& picture)
{
    if (!jpegName(path))
        return false;
    // Read as it decodes: of a large photo no more than its head.
    FileRead outcome = FileRead::Refused;
    const int fd = openRegularFile(path, kMaxFileBytes, outcome);
    if (fd < 0)
        return false;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return false;
    }
    unsigned char head[3] = {};
    const bool jpeg = std::fread(head, 1, 3, file) == 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff;
    if (!jpeg || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return false;
    }

    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failed;
    errors.manager.emit_message = quiet;
    jpeg_create_decompress(&info);
    bool plain = runJpeg(errors, [&] {
        jpeg_stdio_src(&info, file);
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
        jpeg_read_header(&info, TRUE);
    });
    plain = plain && info.image_width <= JDIMENSION(maxWidth) && info.image_height <= JDIMENSION(maxHeight)
            && (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_GRAYSCALE
                || info.jpeg_color_space == JCS_RGB);
    static constexpr char kExif[] = "Exif\0";
    static constexpr char kProfile[] = "ICC_PROFILE";
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker && plain; marker = marker->next) {
        if ((marker->marker == JPEG_APP0 + 1 && markerStarts(marker, kExif, sizeof kExif))
            || (marker->marker == JPEG_APP0 + 2 && markerStarts(marker, kProfile, sizeof kProfile)))
            plain = false;
    }
    if (plain) {
        picture.width = int(info.image_width);
        picture.height = int(info.image_height);
    }
    if (plain && decode) {
        const size_t stride = size_t(picture.width) * 4;
        picture.pixels.resize(stride * size_t(picture.height));
        uint8_t* const pixels = picture.pixels.data();
        plain = runJpeg(errors, [&] {
            info.out_color_space = JCS_EXT_BGRX;
            jpeg_start_decompress(&info);
            while (info.output_scanline < info.output_height) {
                JSAMPROW row = pixels + size_t(info.output_scanline) * stride;
                jpeg_read_scanlines(&info, &row, 1);
            }
            jpeg_finish_decompress(&info);
        });
        // A file cut short or damaged decodes with warnings: the program says what it makes of it.
        plain = plain && errors.manager.num_warnings == 0;
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return plain;
}

}  // namespace

SmallJpeg smallJpegHead(const std::string& path)
{
    constexpr int kAnySize = 1 << 16;
    SmallJpeg head;
    if (!readJpeg(path, kAnySize, kAnySize, false, head))
        return {};
    return head;
}

SmallJpeg readSmallJpeg(const std::string& path, int maxWidth, int maxHeight)
{
    SmallJpeg picture;
    if (!readJpeg(path, maxWidth, maxHeight, true, picture))
        return {};
    return picture;
}
