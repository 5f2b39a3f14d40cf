/*
 * Reads each member's state once, counts the leading run of "true", then requires every member
 * after that run to read "false".
 */
#include "designer/palette_slots.h"

#include "model/section_reader.h"

namespace {

const QString kVisible = QStringLiteral("visible");

QString slotState(const IniFile& ini, const QString& section)
{
    if (!ini.valueExists(section, kVisible))
        return QStringLiteral("false");
    return ini.readString(section, kVisible, QString());
}

}  // namespace

FreeSlot findFreeSlot(const IniFile& ini, const QStringList& sections)
{
    QStringList states;
    for (const QString& section : sections)
        states.append(slotState(ini, section));

    FreeSlot result;
    int inUse = 0;
    while (inUse < states.size() && SectionReader::isWordTrue(states[inUse]))
        ++inUse;
    // An empty section list also ends here and counts as full. Example: true, false, true ends the
    // run after member 1, then member 3 reads "true", so blocking is 3.
    if (inUse == states.size()) {
        result.full = true;
        return result;
    }
    for (int k = inUse; k < states.size(); ++k) {
        if (!SectionReader::isWordFalse(states[k])) {
            result.blocking = k + 1;
            result.blockingValue = states[k];
            return result;
        }
    }
    result.slot = inUse + 1;
    return result;
}
