/*
 * Checks a stored sound path, joined to the folder in Form1->Edit1, on disk. An existing file
 * switches start sounds on; otherwise the key is emptied.
 */
#include "canvas/picked_sound.h"

#include "forms/tform1.h"

#include "model/window_sections.h"

#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"

void keepPickedSound(IniFile& ini, const QString& section, const QString& key)
{
    if (fileExists(Form1->Edit1->text() + ini.readString(section, key, QString())))
        switchSoundsOnAtStart(ini);
    else
        ini.writeString(section, key, QString());
}
