/*
 * Finds the per-user settings store and reads from it which display mode the viewer starts in:
 * OwnSize, BestFit, or Unknown when the launcher cannot tell. storedViewerMode reads the file
 * whole under a 4 MiB cap and passes its text to viewerModeOf, which scans it line by line for the
 * mode's entry and checks that every such entry agrees.
 */
#include "launcher/viewer_mode_setting.h"

#include "launcher/regular_file.h"

#include <strings.h>
#include <cstdlib>

namespace {

// More than any store the program writes holds.
constexpr size_t kMaxStoreBytes = 4 << 20;

}  // namespace

std::string settingsStoreFile()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An XDG_CONFIG_HOME that is not an absolute path is ignored in favour of HOME; with neither,
    // the empty result makes storedViewerMode answer Unknown.
    std::string base = config && config[0] == '/' ? config : "";
    if (base.empty()) {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return {};
        base = std::string(home) + "/.config";
    }
    return base + "/morphalux/registry";
}

ViewerMode viewerModeOf(const std::string& storeText)
{
    static constexpr char kName[] = "\"picshowpic\"=";
    static constexpr char kDword[] = "dword:";
    constexpr size_t kDigits = 8;
    // A store with no entry for the mode leaves it at OwnSize.
    ViewerMode mode = ViewerMode::OwnSize;
    bool set = false;
    for (size_t line = 0; line < storeText.size();) {
        size_t end = storeText.find('\n', line);
        if (end == std::string::npos)
            end = storeText.size();
        size_t start = storeText.find_first_not_of(" \t", line);
        // The entry's name is matched case-insensitively after leading spaces and tabs.
        if (start < end && end - start >= sizeof kName - 1
            && strncasecmp(storeText.c_str() + start, kName, sizeof kName - 1) == 0) {
            size_t value = start + sizeof kName - 1;
            size_t valueEnd = end;
            // Trailing carriage returns and spaces are dropped, so a CRLF line still reads.
            while (valueEnd > value && (storeText[valueEnd - 1] == '\r' || storeText[valueEnd - 1] == ' '))
                --valueEnd;
            const std::string text = storeText.substr(value, valueEnd - value);
            // The value must be exactly "dword:" followed by eight hex digits; "dword:0" or
            // "dword:0000000g" makes the whole store Unknown.
            if (text.size() != sizeof kDword - 1 + kDigits || text.compare(0, sizeof kDword - 1, kDword) != 0
                || text.find_first_not_of("0123456789abcdefABCDEF", sizeof kDword - 1) != std::string::npos)
                return ViewerMode::Unknown;
            // Eight zeros give OwnSize; any nonzero digit, as in "dword:00000001" or
            // "dword:000000ff", gives BestFit.
            const ViewerMode here = text.find_first_not_of('0', sizeof kDword - 1) == std::string::npos
                                        ? ViewerMode::OwnSize
                                        : ViewerMode::BestFit;
            // A store that names the mode twice, differently, is not read plainly.
            if (set && here != mode)
                return ViewerMode::Unknown;
            mode = here;
            set = true;
        }
        line = end + 1;
    }
    return mode;
}

ViewerMode storedViewerMode(const std::string& file)
{
    if (file.empty())
        return ViewerMode::Unknown;
    std::string text;
    switch (readRegularFile(file, kMaxStoreBytes, text)) {
    // A missing store sets nothing, so OwnSize; an unreadable, non-regular or oversized one gives
    // Unknown.
    case FileRead::Missing:
        return ViewerMode::OwnSize;
    case FileRead::Refused:
        return ViewerMode::Unknown;
    case FileRead::Read:
        break;
    }
    return viewerModeOf(text);
}
