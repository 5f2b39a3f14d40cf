#include "platform/core/platform_error.h"
#include "viewer/ptt_picture.h"

#include <cstddef>
#include <cstdint>

// Feeds any bytes to the PTT reader: it must decode them or throw PlatformError, nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PttReadOptions options;
    // Every password is accepted so that kind "1" pictures reach the rows too.
    options.acceptPassword = [](qint32) { return true; };
    options.onRowLine = [](int) {};
    // Small pictures keep each run fast; the limit itself is tested by the unit tests.
    options.maxPixels = 1 << 16;
    try {
        decodePttPicture(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), options);
    } catch (const PlatformError&) {
    }
    return 0;
}
