#include "fuzz_support.h"

#include "model/text_page.h"
#include "platform/core/text_codec.h"

// Feeds any bytes to the text-page reader: its lines hold no line break, and a page written from
// them in the code page reads back as the same lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList lines = decodeTextLines(bytes);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds a line break");
    // A page read as UTF-8 holds characters no code-page file is told apart from UTF-8 by; a page
    // read in the code page must come back whole.
    if (!isMultiByteUtf8(bytes))
        FUZZ_CHECK(decodeLocalTextLines(textBytes(lines)) == lines, "a page written and read again changed");
    return 0;
}
