#include "fuzz_support.h"

#include "model/text_page.h"

// Feeds any bytes to the text-page reader: its lines hold no line break, and a page written
// from them reads back as the same lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = textLines(fuzzBytes(data, size));
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds a line break");
    FUZZ_CHECK(textLines(textBytes(lines)) == lines, "a page written and read again changed");
    return 0;
}
