#include "albumwindows/album_window_ok.h"

#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_view.h"

#include "forms/tform29.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/window_sections.h"

#include "platform/services.h"

void albumWindowOk(Form* window, const QString& section, const QString& formSection)
{
    playAlbumClickSound(section);
    IniFile& ini = albumWindowIni();
    if (!ini.readBool(formSection, windowkeys::checked, false)) {
        Form3->setEnabled(true);
        Form29->setEnabled(true);
    }
    if (!albumPlayMode())
        return;
    const QString line = ini.readString(section, buttonkeys::line, QString());
    // The desktop's answer is not waited for: a file it cannot open leaves nothing to do here.
    if (!line.isEmpty() && albumFileExists(line))
        services().shellOpen(albumFile(line));
    window->hideForm();
}
