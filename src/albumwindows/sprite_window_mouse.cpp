// The sprite window's mouse, its design commands "删除" and the record remover after it.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_view.h"
#include "albumwindows/sprite_window_place.h"

#include "design/canvas_mode.h"

#include "design/default_pictures.h"
#include "design/file_copy.h"

#include "albumwindows/tform30.h"
#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "model/window_sections.h"

namespace {

// A press on the sprite window or the main window stops the walk where it is; the release
// goes on from there.
void switchMover(bool on)
{
    const QString walk = Form29->Edit1->text();
    if (walk == QLatin1String("vask"))
        Form29->Timer2->setEnabled(on);
    else if (walk == QLatin1String("tessoru"))
        Form29->Timer4->setEnabled(on);
}

}  // namespace

void TForm29::FormMouseDown(MouseButton, ShiftState, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
    switchMover(false);
}

void TForm29::FormMouseMove(ShiftState shift, int x, int y)
{
    const bool held = leftButtonHeld(shift);
    if (popupMenu() == PopupMenu2) {
        // The settings dialog is open: the window points out the target of the record in hand.
        if (held) {
            dragWindowStep(this, x, y);
            Form30->Edit6->setText(QString::number(top() - Form3->top()));
            Form30->Edit7->setText(QString::number(left() - Form3->left()));
        }
        return;
    }
    slideDesignerAway();
    if (N1->checked() && held)
        dragWindowStep(this, x, y);
    if (Form7->visible() || !held)
        return;
    const IniFile& ini = settingsDialogIni();
    if (!ini.readBool(spritekeys::rimform, spritekeys::go, false))
        return;
    dragWindowStep(this, x, y);
    dragWindowStep(Form3, x, y);
    if (ini.readBool(QStringLiteral("form14"), windowkeys::wecango, false))
        dragWindowStep(Form14, x, y);
    if (ini.readBool(QStringLiteral("form15"), windowkeys::wecango, false))
        dragWindowStep(Form15, x, y);
}

void TForm29::FormMouseUp(MouseButton, ShiftState, int, int)
{
    SharedVariables& v = shared();
    v.RimOffsetTop = top() - Form3->top();
    v.RimOffsetLeft = left() - Form3->left();
    if (Form7->visible()) {
        if (N1->checked())
            TakeUndoCopy();
        // A click on the sprite window in design mode stores where it stands as its start.
        IniFile& ini = settingsDialogIni();
        ini.writeInteger(spritekeys::move, spritekeys::waypointTop(0), v.RimOffsetTop);
        ini.writeInteger(spritekeys::move, spritekeys::waypointLeft(0), v.RimOffsetLeft);
    }
    if (Form30->visible())
        return;
    switchMover(true);
}

// The default picture is loaded before anything changes: one that cannot be loaded leaves the
// sprite window, its records and the undo copy as they were.
void TForm29::N6Click()
{
    const Picture picture = defaultPicture(spritekeys::defaultPicture);
    TakeUndoCopy();
    closeForm();
    IniFile& ini = settingsDialogIni();
    ini.writeString(spritekeys::move, spritekeys::picture(0), spritekeys::defaultPicture);
    Image1->setPicture(picture);
    fitSpriteToPicture();
    ini.writeString(spritekeys::rimform, windowkeys::visible, QStringLiteral("false"));
    Timer5->setEnabled(true);
}

void TForm29::Timer5Timer()
{
    IniFile& ini = settingsDialogIni();
    shared().RimEditCursor = ini.readInteger(spritekeys::move, spritekeys::move, 0);
    // A count below 0 has no records either; counting on down would never end.
    if (shared().RimEditCursor <= 0) {
        Timer5->setEnabled(false);
        return;
    }
    removeLastSpriteRecord(ini);
}
