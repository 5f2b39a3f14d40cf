/*
 * Finds the per-user settings store and reads from its text whether the viewer is left to show
 * pictures at their own size. settingsStoreFile builds the path from the environment,
 * storeShowsOwnSize reads that file whole through readRegularFile under a size cap, and
 * showsOwnSize scans the text line by line for the mode's entry.
 */
#include "launcher/own_size_setting.h"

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
    // the empty path makes storeShowsOwnSize answer false.
    std::string base = config && config[0] == '/' ? config : "";
    if (base.empty()) {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return {};
        base = std::string(home) + "/.config";
    }
    return base + "/morphalux/registry";
}

bool showsOwnSize(const std::string& storeText)
{
    static constexpr char kName[] = "\"picshowpic\"=";
    static constexpr char kZero[] = "dword:00000000";
    for (size_t line = 0; line < storeText.size();) {
        size_t end = storeText.find('\n', line);
        if (end == std::string::npos)
            end = storeText.size();
        size_t start = storeText.find_first_not_of(" \t", line);
        // Every matching line must hold the zero value, so one "dword:00000001" among several zero
        // lines makes the answer false, while a store with no such line stays true.
        if (start < end && end - start >= sizeof kName - 1
            && strncasecmp(storeText.c_str() + start, kName, sizeof kName - 1) == 0) {
            size_t value = start + sizeof kName - 1;
            size_t valueEnd = end;
            // Trailing carriage returns and spaces are dropped, so a CRLF line still matches; the
            // compare is then exact, so "dword:0" does not count as zero.
            while (valueEnd > value && (storeText[valueEnd - 1] == '\r' || storeText[valueEnd - 1] == ' '))
                --valueEnd;
            if (storeText.compare(value, valueEnd - value, kZero) != 0)
                return false;
        }
        line = end + 1;
    }
    return true;
}

bool storeShowsOwnSize(const std::string& file)
{
    if (file.empty())
        return false;
    std::string text;
    switch (readRegularFile(file, kMaxStoreBytes, text)) {
    case FileRead::Missing:
        return true;
    case FileRead::Refused:
        return false;
    case FileRead::Read:
        break;
    }
    return showsOwnSize(text);
}
