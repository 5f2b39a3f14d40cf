#pragma once

#include "platform/core/ini_file.h"

#include <QString>

// The interface file the album windows and the window settings read and write through
// DialogIni: the program folder's "\sys.dat" while the designer is shown, else the current
// interface file (a CD album names it by its whole path).
QString albumWindowIniPath();
// Opens DialogIni afresh on that file, as the album windows' activations do.
void openAlbumWindowIni();
// DialogIni, for the album windows' handlers.
IniFile& albumWindowIni();

// DialogIni for the settings dialogs of design mode, which write through the INI object their
// opener left: opened on the program folder's "\sys.dat" when no window has opened one yet.
IniFile& settingsDialogIni();

// [sys] "keep" read through DialogIni: exactly "true" plays the album; anything else designs it.
bool albumPlayMode();
bool albumDesignMode();

// The file a stored path names: the base folder plus the path.
QString albumFile(const QString& stored);
// True when the base folder plus the path names an existing file.
bool albumFileExists(const QString& stored);
