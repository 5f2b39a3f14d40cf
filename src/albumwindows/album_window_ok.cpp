/*
 * The OK button, the close, Escape and a background click of the two album windows.
 * enableAlbumUnlessTogether makes the main and sprite windows usable again unless [formN]
 * "checked" is true, and both OK and the close call it. closesWithoutButton dereferences
 * albumButton(view.okSection), so okSection must name a button.
 */
#include "albumwindows/album_window_ok.h"

#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_mouse.h"
#include "albumwindows/album_window_view.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/window_sections.h"

#include "platform/controls/speed_button.h"
#include "platform/guarded_open.h"
#include "platform/services.h"

namespace {

void enableAlbumUnlessTogether(const IniFile& ini, const QString& formSection)
{
    if (ini.readBool(formSection, windowkeys::checked, false))
        return;
    Form3->setEnabled(true);
    Form29->setEnabled(true);
}

bool closesWithoutButton(const AlbumWindowView& view)
{
    return albumPlayMode() && albumButton(view.okSection)->isHidden();
}

}  // namespace

void albumWindowOk(Form* window, const QString& section, const QString& formSection)
{
    // The click sound plays in either mode, before the mode test.
    playAlbumClickSound(section);
    IniFile& ini = albumWindowIni();
    enableAlbumUnlessTogether(ini, formSection);
    // In design mode the windows are still re-enabled above, but no file opens and the window
    // stays shown.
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
    // Read from CanvasIni, not DialogIni.
    enableAlbumUnlessTogether(openedIni(shared().CanvasIni), formSection);
}

void albumWindowKeyDown(const AlbumWindowView& view, int key)
{
    if (key == Qt::Key_Escape && closesWithoutButton(view))
        view.window->closeForm();
}

void albumWindowSurfaceClick(const AlbumWindowView& view)
{
    // The drag test keeps a press that moved the window from closing it.
    if (closesWithoutButton(view) && !albumWindowMovedSincePress(view))
        view.window->closeForm();
}
