// The shown picture of a played album's picture browser: a press opens its link, or, with the
// small browser on, shows the magnifier, which follows the pointer with the picture at its
// natural size until the button is released.
#include "forms/shared_variables.h"
#include "forms/tform15.h"
#include "forms/tform22.h"
#include "forms/tform3.h"
#include "player/desktop_open.h"
#include "viewer/tform27.h"

#include "platform/core/rounding.h"
#include "platform/screen_cursor.h"

namespace {

// One axis of the rectangle the pointer is held in while the button is down, in the main
// window's coordinates: inside it the magnifier, centred on the pointer, shows only picture. A
// magnifier wider than the shown picture leaves no such place; the pointer is then held on the
// shown picture itself.
std::pair<int, int> clipSpan(int window, int picture, int shown, int offset)
{
    if (picture <= 0)
        return {offset, shown};
    const int inset = roundHalfEven(window / 2.0 / picture * shown);
    const int span = shown - roundHalfEven(window / 2.0 / picture * shown * 2);
    if (span <= 0)
        return {offset, shown};
    return {inset + offset, span};
}

QRect clipRectangle(const TForm3* form)
{
    const Shape* frame = form->Shapes[7];
    const Panel* panel = form->Panel1;
    const auto [left, width] = clipSpan(Form22->width(), Form22->Image1->width(), frame->width(),
                                        frame->left() + panel->left());
    const auto [top, height] = clipSpan(Form22->height(), Form22->Image1->height(), frame->height(),
                                        frame->top() + panel->top());
    return QRect(left, top, width, height);
}

// The link of the shown picture: with the link switch at [lines] "caption" its own program
// opens it, otherwise the full-screen browser shows it.
void openLink(TForm3* form)
{
    const QString caption =
        openedIni(shared().CanvasIni).readString(QStringLiteral("lines"), QStringLiteral("caption"), QString());
    if (Form15->SpeedButton39->caption() == caption) {
        openLinkWithDesktop(form->Edit6->text());
        return;
    }
    form->Button10->setCaption(QString());
    form->Button8Click();
}

// The end of the magnifier, however the press ends: its window goes and the pointer shows again.
void closeMagnifier()
{
    Form22->closeForm();
    setScreenCursorHidden(false);
}

}  // namespace

// With the small browser on, a left or middle press shows the magnifier and holds the pointer on
// the picture until the press ends. Any other press opens the link at once; that may bring up the
// password prompt, the full-screen browser or another program, so the pointer is not held for it.
void TForm3::Shape7MouseDown(MouseButton button, ShiftState, int, int)
{
    const QRect clip = clipRectangle(this);
    Images[65]->setGeometry(clip);
    releaseCursorClip();

    if (button == MouseButton::Right)
        Form27->PopupMenu1AutoPopup = false;
    const bool small = openedIni(shared().CanvasIni)
                           .readString(QStringLiteral("picshell"), QStringLiteral("small"), QStringLiteral("false"))
                       == QLatin1String("true");
    if (button == MouseButton::Right || !small) {
        openLink(this);
        return;
    }
    clipCursor(QRect(mapToGlobal(clip.topLeft()), clip.size()), closeMagnifier);
    setScreenCursorHidden(true);
    Form22->showForm();
    Form22->update();
}

// The magnifier follows the pointer whether or not it is shown, so that it opens in place.
void TForm3::Shape7MouseMove(ShiftState, int x, int y)
{
    const SharedVariables& v = shared();
    if (v.BrowserShownSize <= 0)
        return;
    const double zoom = double(v.BrowserPictureSize) / v.BrowserShownSize;
    const int windowWidth = Form22->width();
    const int windowHeight = Form22->height();
    Form22->Image1->move(-roundHalfEven(zoom * x - windowWidth / 2.0), -roundHalfEven(zoom * y - windowHeight / 2.0));
    const Shape* frame = Shapes[7];
    Form22->moveTo(left() + Panel1->left() + frame->left() + x - roundHalfEven(windowWidth / 2.0),
                   top() + Panel1->top() + frame->top() + y - roundHalfEven(windowHeight / 2.0));
    Form22->update();
}

void TForm3::Shape7MouseUp(MouseButton, ShiftState, int, int)
{
    releaseCursorClip();
    closeMagnifier();
}
