#include "model/interface_mode.h"

bool playsInterface(const IniFile& ini)
{
    return ini.readString(QStringLiteral("sys"), QStringLiteral("keep"), QString()) == QLatin1String("true");
}
