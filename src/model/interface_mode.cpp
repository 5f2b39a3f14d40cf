/*
 * Decides between design and play from the [sys] keys of an interface file, comparing the text
 * exactly, case included.
 */
#include "model/interface_mode.h"

bool playsInterface(const IniFile& ini)
{
    return ini.readString(QStringLiteral("sys"), QStringLiteral("keep"), QString()) == QLatin1String("true");
}

bool playsFinishedAlbum(const IniFile& sys)
{
    const QString sysSection = QStringLiteral("sys");
    const QString no = QStringLiteral("false");
    // A missing "tryrun" or "newtryrun" reads "false", so it counts as no preview run.
    return playsInterface(sys) && sys.readString(sysSection, QStringLiteral("tryrun"), no) == no
           && sys.readString(sysSection, QStringLiteral("newtryrun"), no) == no;
}

bool isInterfaceFile(const QString& path)
{
    // A missing "keep" reads empty, so the file is not taken for an interface file.
    const QString keep = IniFile(path).readString(QStringLiteral("sys"), QStringLiteral("keep"), QString());
    return keep == QLatin1String("true") || keep == QLatin1String("false");
}
