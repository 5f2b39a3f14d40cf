/*
 * Mouse handling for the surfaces and elements of the album windows in play and design mode. A
 * surface press records DragOrigin and pressedWindowPlace, which the drags and
 * albumWindowMovedSincePress measure against, so a press must come before them. The element armed
 * for placement is the caption of Form6->Label2; placing or a right press clears it. Moves keep
 * the designer out of the way, and releases store positions in the element's section and draw the
 * focus frame.
 */
#include "albumwindows/album_window_mouse.h"

#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_view.h"

#include "canvas/focus_frame.h"
#include "design/canvas_mode.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "model/button_section.h"
#include "model/title_section.h"
#include "model/window_sections.h"

namespace {

// Placement sizes; the title's 17 by 73 equal the height and width a deleted title's keys are
// reset to.
constexpr int kButtonHeight = 40;
constexpr int kButtonWidth = 80;
constexpr int kTitleHeight = 17;
constexpr int kTitleWidth = 73;

// Where the window stood at the last press on its surface.
QPoint pressedWindowPlace;

// An element placed at the click point takes its placement size and look.
void placeElement(const QString& section, int x, int y)
{
    IniFile& ini = albumWindowIni();
    QWidget* placed = nullptr;
    // Titles are tested first; elementTitle gives nullptr for a name that is no title, and
    // albumButton for one that is no button.
    if (Label* title = Form14->elementTitle(section)) {
        title->setBounds(x, y, kTitleWidth, kTitleHeight);
        title->show();
        title->setCaption(section == QLatin1String("mailii") ? QStringLiteral("给我写信") : QStringLiteral("我的主页"));
        title->setTransparent(false);
        title->setColor(kTitleSkyBlue);
        placed = title;
    } else if (SpeedButton* button = albumButton(section)) {
        button->setBounds(x, y, kButtonWidth, kButtonHeight);
        button->show();
        // Both OK buttons get a fixed caption; the others keep the caption stored in their
        // section.
        if (section == QLatin1String("ok") || section == QLatin1String("ok2"))
            button->setCaption(QStringLiteral("确  定"));
        else if (section == QLatin1String("soft2"))
            button->setCaption(QStringLiteral("运行附件"));
        else
            button->setCaption(ini.readString(section, buttonkeys::caption, QString()));
        placed = button;
    }
    if (!placed)
        return;
    // The button key names are written for a title as well.
    SectionWriter keys(ini, section);
    keys.text(buttonkeys::visible, QStringLiteral("true"));
    keys.integer(buttonkeys::height, placed->height());
    keys.integer(buttonkeys::width, placed->width());
    keys.integer(buttonkeys::top, placed->y());
    keys.integer(buttonkeys::left, placed->x());
    // Clearing the caption disarms placement, so the next press places nothing.
    Form6->Label2->setCaption(QString());
}

}  // namespace

void albumSurfaceMouseDown(const AlbumWindowView& view, MouseButton button, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
    pressedWindowPlace = view.window->pos();
    const QString armed = Form6->Label2->caption();
    // The undo copy is taken whenever something is armed, even in play mode or on a right press.
    if (!armed.isEmpty())
        TakeUndoCopy();
    if (!albumDesignMode())
        return;
    if (button == MouseButton::Right) {
        Form6->Label2->setCaption(QString());
    } else if (view.placeable.contains(armed)) {
        placeElement(armed, x, y);
    }
    // The surface goes back below the elements; the picture ends lowest.
    view.surface->sendToBack();
    view.border->sendToBack();
    view.picture->sendToBack();
}

void albumSurfaceMouseMove(const AlbumWindowView& view, ShiftState shift, int x, int y)
{
    if (albumPlayMode()) {
        IniFile& ini = albumWindowIni();
        // Both keys default to false, so a window without them does not move.
        const bool movable = ini.readBool(view.formSection, windowkeys::cango, false);
        const bool follows = ini.readBool(view.formSection, windowkeys::wecango, false);
        if (movable && leftButtonHeld(shift)) {
            dragWindowStep(view.window, x, y);
            if (follows) {
                // The main window and a shown sprite window come along, so the album moves as one.
                dragWindowStep(Form3, x, y);
                if (Form29->visible())
                    dragWindowStep(Form29, x, y);
                // The offsets are recomputed on every following drag, whether or not the sprite
                // window is shown.
                shared().RimOffsetTop = Form29->top() - Form3->top();
                shared().RimOffsetLeft = Form29->left() - Form3->left();
            }
        }
    } else if (albumDesignMode()) {
        if (view.moveWindow->checked() && leftButtonHeld(shift))
            dragWindowStep(view.window, x, y);
        // Called on every design-mode move, dragging or not.
        slideDockedDesignerAway();
    }
    Form3->Button2Click();
}

void albumSurfaceMouseUp(const AlbumWindowView& view)
{
    if (albumDesignMode())
        drawFocusFrame(view.surface);
}

bool albumWindowMovedSincePress(const AlbumWindowView& view)
{
    // A press followed by no move compares equal and gives false.
    return view.window->pos() != pressedWindowPlace;
}

void albumElementMouseDown(int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
}

bool albumElementMouseMove(const QString& section, QWidget* control, const MenuItem* moving, ShiftState shift, int x,
                           int y)
{
    slideDesignerAway();
    // With the designer hidden nothing is dragged and CurrentElement keeps its value.
    if (!Form6->visible())
        return false;
    if (moving->checked() && leftButtonHeld(shift)) {
        const QPoint origin = shared().DragOrigin;
        // DragOrigin stays at the press point, so the element moves by the pointer's offset from
        // it: pressed at (10,5), a move to (14,9) shifts the element 4 right and 4 down, which
        // brings the point back under the pointer.
        control->move(control->x() + x - origin.x(), control->y() + y - origin.y());
    }
    shared().CurrentElement = section;
    return true;
}

void albumElementMouseUp(const QString& section, QWidget* control, const MenuItem* moving)
{
    if (Form6->visible()) {
        if (moving->checked())
            TakeUndoCopy();
        // Top and left are stored at every release while the designer is shown, moved or not.
        SectionWriter keys(albumWindowIni(), section);
        keys.integer(buttonkeys::top, control->y());
        keys.integer(buttonkeys::left, control->x());
    }
    drawFocusFrame(control);
}
