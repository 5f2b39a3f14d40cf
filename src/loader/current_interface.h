#pragma once

#include <QString>

// The file an interface name (the start-up window's Edit2) stands for. A name in the system's
// stored form, beginning with "\" ("\sys.dat" among them), lies in the program folder; any other
// name is a whole path, as a CD album names its skins.
QString interfaceFilePath(const QString& name);

// The album type of the interface just opened, by its [sys] "cdrom": a CD interface stores whole
// paths, so the base folder is empty and nothing is cut from picked paths; any other one stores
// paths relative to the program folder, which becomes the base folder again.
void setCdAlbum(bool cd);
