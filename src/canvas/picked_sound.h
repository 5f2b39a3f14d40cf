#pragma once

#include <QString>

class IniFile;

// After a click or hover sound of an element was picked and stored under key of section: a path
// that leads to no file is taken away again; a sound that is there switches the album's prompt
// sounds on at the start, so that the sound is heard when the album plays.
void keepPickedSound(IniFile& ini, const QString& section, const QString& key);
