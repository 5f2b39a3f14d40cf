// Writes keys into an INI file one after the other until it is killed: the process that the
// crash test kills at random moments. Each write goes through IniFile as the program's own do.
//
//   ini_write_loop <file>
//
// Write j (1, 2, ...) sets slot (j - 1) % 9 of the file (sections "sys", "form3", "sbutton1"
// times keys "left", "top", "caption") to "<j> 第<j>次"; a run goes on after the highest j the
// file holds. "ready" is printed once the run's first write is in the file.
#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"

#include "ini_write_slots.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ini_write_loop <file>\n");
        return 2;
    }
    try {
        IniFile ini(QString::fromLocal8Bit(argv[1]));
        qint64 j = lastSlotWrite(ini);
        for (bool first = true;; first = false) {
            ++j;
            const SlotWrite write = slotWrite(j);
            ini.writeString(write.section, write.key, write.value);
            if (first) {
                std::puts("ready");
                std::fflush(stdout);
            }
        }
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "ini_write_loop: %s\n", qPrintable(error.message()));
        return 1;
    }
}
