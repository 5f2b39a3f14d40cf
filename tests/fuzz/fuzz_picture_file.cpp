#include "fuzz_support.h"

#include "platform/bitmap_file.h"
#include "platform/core/platform_error.h"
#include "platform/picture.h"
#include "platform/picture_reader.h"

#include <QCoreApplication>
#include <QImageReader>

// Feeds any bytes to the picture loader as a file of one kind (FUZZ_PICTURE_KIND, its extension):
// it must give a picture with at least one frame, each of the picture's size with a positive
// delay, or throw PlatformError, nothing else. Bitmaps go through the button glyph loader too,
// which reads any file as a bitmap.

// Leaks of the libraries that draw drawings: librsvg keeps the text of every entity a document it
// reads declares (a drawing the program cannot write out again itself, not well-formed XML, brings
// it one), Pango the fonts it prepares for a drawing's text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:xmlParseEntityValue\nleak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The GIF and ICO readers are plug-ins, found through the application.
    static QCoreApplication app(*argc, *argv);
    // A GIF's header may claim a canvas of any size, which the reader allocates whole (up to the
    // program's pixel bound) before it reads a frame: small canvases keep each run fast. The
    // other readers keep the limit the program gives them, which it gives once.
    allowReadersThePixelBound();
    if (QByteArrayLiteral(FUZZ_PICTURE_KIND) == "gif")
        QImageReader::setAllocationLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratchFile(QStringLiteral("picture." FUZZ_PICTURE_KIND), fuzzBytes(data, size));
    try {
        const Picture picture = Picture::load(path);
        FUZZ_CHECK(!picture.isNull(), "a loaded picture without a frame");
        for (int i = 0; i < picture.frameCount(); ++i) {
            FUZZ_CHECK(!picture.frame(i).isNull(), "an empty frame");
            FUZZ_CHECK(picture.frameDelay(i) > 0, "a frame without a delay");
        }
    } catch (const PlatformError&) {
    }
    if (QByteArrayLiteral(FUZZ_PICTURE_KIND) == "bmp") {
        try {
            loadBitmapFile(path);
        } catch (const PlatformError&) {
        }
    }
    return 0;
}
