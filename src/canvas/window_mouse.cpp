// The mouse on the main window's own background and on its design surface Image2.
#include "canvas/placement.h"
#include "design/canvas_mode.h"
#include "design/window_alignment.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

namespace {

// The sprite window's walk stands still while a button is held on the background.
void pauseSpriteWalk()
{
    // The walk name in Form29->Edit1 picks the timer: "vask" uses Timer2 and "tessoru" uses
    // Timer4. Any other name pauses nothing.
    const QString walk = Form29->Edit1->text();
    if (walk == QLatin1String("vask"))
        Form29->Timer2->setEnabled(false);
    if (walk == QLatin1String("tessoru"))
        Form29->Timer4->setEnabled(false);
}

// Mirrors pauseSpriteWalk and runs at the end of every release on the background.
void resumeSpriteWalk()
{
    const QString walk = Form29->Edit1->text();
    if (walk == QLatin1String("vask"))
        Form29->Timer2->setEnabled(true);
    if (walk == QLatin1String("tessoru"))
        Form29->Timer4->setEnabled(true);
}

}  // namespace

void TForm3::FormMouseDown(MouseButton button, ShiftState, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
    pauseSpriteWalk();
    // Armed or disarmed ("clear"), the press takes the undo copy first, in either mode.
    if (!Form7->Label1->caption().isEmpty())
        TakeUndoCopy();
    if (canvasDesignMode())
        placeArmedAtPress(button, x, y);
}

void TForm3::FormMouseMove(ShiftState shift, int x, int y)
{
    shared().HoverSoundArmed = 1;
    Button2Click();
    if (canvasPlayMode()) {
        dragFollowers({DragFollower::MainWindow, DragFollower::AboutWindow, DragFollower::SystemWindow,
                       DragFollower::SpriteWindow},
                      shift, x, y);
    } else if (canvasDesignMode()) {
        // In design mode the window is dragged only while N2 is ticked and the left button is
        // held.
        if (N2->checked() && leftButtonHeld(shift))
            dragWindowStep(this, x, y);
    }
}

void TForm3::FormMouseUp(MouseButton button, ShiftState, int x, int y)
{
    SharedVariables& v = shared();
    // The sprite window's offset from the main window is kept only while it is visible.
    if (Form29->visible()) {
        v.RimOffsetTop = Form29->top() - top();
        v.RimOffsetLeft = Form29->left() - left();
    }
    if (canvasDesignMode()) {
        // A right release disarms the palette before the release placement runs.
        if (button == MouseButton::Right)
            disarmPalette(QString());
        DrawFocusFrame(Images[2]);
        IniFile& ini = openedIni(v.CanvasIni);
        // With [form3] "cango" true, Form1 takes the main window's bounds on each release.
        if (ini.readBool(QStringLiteral("form3"), QStringLiteral("cango"), false))
            Form1->setBounds(left(), top(), width(), height());
        if (const std::optional<QPoint> moved = mainWindowPlaceMovedByUser()) {
            ini.writeInteger(QStringLiteral("form3"), QStringLiteral("top"), moved->y());
            ini.writeInteger(QStringLiteral("form3"), QStringLiteral("left"), moved->x());
        }
        placeArmedAtRelease(button, x, y);
    }
    resumeSpriteWalk();
}
