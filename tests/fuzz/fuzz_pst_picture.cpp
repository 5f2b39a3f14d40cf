#include "platform/core/platform_error.h"
#include "viewer/pst_picture.h"

#include <cstddef>
#include <cstdint>

// Feeds any bytes to the PST reader with the default password: it must decode them, give a null
// picture (a wrong password) or throw PlatformError, nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        decodePstPicture(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), 975310);
    } catch (const PlatformError&) {
    }
    return 0;
}
