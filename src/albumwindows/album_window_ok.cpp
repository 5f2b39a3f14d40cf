#include "albumwindows/album_window_ok.h"

#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_view.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/window_sections.h"

#include "platform/guarded_open.h"

namespace {

void enableAlbumUnlessTogether(const IniFile& ini, const QString& formSection)
{
    if (ini.readBool(formSection, windowkeys::checked, false))
        return;
    Form3->setEnabled(true);
    Form29->setEnabled(true);
}

}  // namespace

void albumWindowOk(Form* window, const QString& section, const QString& formSection)
{
    playAlbumClickSound(section);
    IniFile& ini = albumWindowIni();
    enableAlbumUnlessTogether(ini, formSection);
    if (!albumPlayMode())
        return;
    const QString line = ini.readString(section, buttonkeys::line, QString());
    // The desktop's answer is not waited for: a file it cannot open leaves nothing to do here.
    if (!line.isEmpty() && albumFileExists(line))
        openGuardedFile(albumFile(line), Form1->Edit4->text());
    window->hideForm();
}

void albumWindowClosed(const QString& formSection)
{
    enableAlbumUnlessTogether(openedIni(shared().CanvasIni), formSection);
}
