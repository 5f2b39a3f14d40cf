// The system-settings window as a canvas of its own: the mouse on its surface and on its
// buttons, and the popup commands.
#include "albumwindows/album_button_commands.h"
#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_mouse.h"
#include "albumwindows/album_window_view.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform15.h"

#include "model/button_section.h"

#include "platform/services.h"

void TForm15::Image2MouseDown(MouseButton button, ShiftState, int x, int y)
{
    // The surface's mouse goes to the shared album handlers, told to act on this window's view.
    albumSurfaceMouseDown(settingsWindowView(), button, x, y);
}

void TForm15::Image2MouseMove(ShiftState shift, int x, int y)
{
    albumSurfaceMouseMove(settingsWindowView(), shift, x, y);
}

void TForm15::Image2MouseUp(MouseButton, ShiftState, int, int)
{
    albumSurfaceMouseUp(settingsWindowView());
}

void TForm15::ElementMouseDown(const QString&, MouseButton, ShiftState, int x, int y)
{
    // Only the press position is recorded; the section and button are not needed yet.
    albumElementMouseDown(x, y);
}

void TForm15::ElementMouseMove(const QString& section, ShiftState shift, int x, int y)
{
    // Only when the move handler returns true are the popup's ticks refreshed for the section and
    // N7's visibility reset.
    if (albumElementMouseMove(section, elementButton(section), N4, shift, x, y)) {
        tickAlbumButtonItems(settingsWindowView(), section);
        PopupMenu1Change();
    }
}

void TForm15::ElementMouseUp(const QString& section, MouseButton, ShiftState, int, int)
{
    albumElementMouseUp(section, elementButton(section), N4);
}

void TForm15::N14Click()
{
    albumButtonGeneral(settingsWindowView());
}

void TForm15::N7Click()
{
    const QString section = shared().CurrentElement;
    // Only these four sections, the play-mode switches, have caption2 edited here; any other
    // element is ignored.
    if (!QStringList{QStringLiteral("lines"), QStringLiteral("ende"), QStringLiteral("music"), QStringLiteral("wav")}
             .contains(section))
        return;
    IniFile& ini = albumWindowIni();
    // The box opens with the current caption2, so an OK on unchanged text writes it back as it
    // was.
    const QString offText = ini.readString(section, buttonkeys::caption2, QString());
    // A cancelled box changes nothing.
    const std::optional<QString> answer = services().inputBox(QStringLiteral("名称转换"),
                                                              QStringLiteral("名称必须与前一名称不同："), offText);
    if (!answer)
        return;
    // The new text is checked against caption, not caption2: the two must differ because the
    // played switches tell their state by which caption they show.
    if (*answer == ini.readString(section, buttonkeys::caption, QString())) {
        services().beep();
        services().showMessage(QStringLiteral("名称相同，请重新输入。"));
        return;
    }
    // The undo copy is taken only once the answer is accepted.
    TakeUndoCopy();
    ini.writeString(section, buttonkeys::caption2, *answer);
}

void TForm15::N16Click()
{
    albumButtonFont(settingsWindowView());
}

void TForm15::N18Click()
{
    albumButtonPicture(settingsWindowView());
}

void TForm15::N22Click()
{
    albumButtonSound(settingsWindowView());
}

void TForm15::N21Click()
{
    albumButtonHand(settingsWindowView());
}

void TForm15::N17Click()
{
    albumButtonFlat(settingsWindowView());
}

void TForm15::N15Click()
{
    albumButtonDelete(settingsWindowView());
}

void TForm15::N6Click()
{
    albumWindowBorder(settingsWindowView());
}

void TForm15::N1Click()
{
    albumWindowSettings(settingsWindowView());
}

void TForm15::PopupMenu1Change()
{
    const QString current = shared().CurrentElement;
    // N7 is hidden for "ok" and "soft2"; it stays visible for other elements outside N7Click's
    // four, which that handler then ignores.
    N7->setItemVisible(current != QLatin1String("ok") && current != QLatin1String("soft2"));
}
