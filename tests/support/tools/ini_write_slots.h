#pragma once

#include "platform/core/ini_file.h"

#include <QString>

#include <array>

// The writes of ini_write_loop, shared with the test that checks what they left behind.

struct SlotWrite {
    QString section;
    QString key;
    QString value;
};

inline constexpr int kWriteSlots = 9;

// Write j (j >= 1).
inline SlotWrite slotWrite(qint64 j)
{
    static const std::array<const char*, 3> sections = {"sys", "form3", "sbutton1"};
    static const std::array<const char*, 3> keys = {"left", "top", "caption"};
    const qint64 slot = (j - 1) % kWriteSlots;
    return {QLatin1String(sections[slot / 3]), QLatin1String(keys[slot % 3]), QStringLiteral("%1 第%1次").arg(j)};
}

// The highest write a file holds, 0 for none.
inline qint64 lastSlotWrite(const IniFile& ini)
{
    qint64 last = 0;
    for (int slot = 0; slot < kWriteSlots; ++slot) {
        const SlotWrite w = slotWrite(slot + 1);
        const QString value = ini.readString(w.section, w.key, QString());
        last = qMax(last, value.section(u' ', 0, 0).toLongLong());
    }
    return last;
}
