#include "design/window_alignment.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/controls/vcl_types.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

bool isClientAligned(const QWidget* window)
{
    return Align(window->property(kAlignProperty).toInt()) == Align::Client;
}

void setClientAligned(QWidget* window, bool on)
{
    window->setProperty(kAlignProperty, int(on ? Align::Client : Align::None));
    if (!on)
        return;
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
}

namespace {

// Where the designer last showed the main window, kept with the window itself.
constexpr char kShownPlace[] = "designerShownPlace";

std::optional<QPoint> placeShownByDesigner()
{
    const QVariant place = Form3->property(kShownPlace);
    if (!place.isValid())
        return std::nullopt;
    return place.toPoint();
}

void setPlaceShownByDesigner(const std::optional<QPoint>& place)
{
    Form3->setProperty(kShownPlace, place ? QVariant(*place) : QVariant());
}

// Room left between the tools and the main window.
constexpr int kToolGap = 8;

// The place at or after wanted that still leaves a window of size on a screen of extent; never
// before where the window already is.
int clearOf(int place, int wanted, int size, int extent)
{
    return qMax(place, qMin(wanted, extent - size));
}

QRect withGap(const QRect& tool)
{
    return tool.adjusted(-kToolGap, -kToolGap, kToolGap, kToolGap);
}

}  // namespace

void keepCanvasClearOfTools()
{
    setPlaceShownByDesigner(std::nullopt);
    if (isClientAligned(Form3))
        return;
    const SharedVariables& v = shared();
    QRect canvas = Form3->geometry();
    const QRect palette = Form7->frameGeometry();
    if (canvas.intersects(withGap(palette)))
        canvas.moveLeft(clearOf(canvas.left(), palette.right() + 1 + kToolGap, canvas.width(), v.ScreenWidth));
    // The designer's frame once shown; before, the client area it will size itself to, to which
    // the frame adds little below.
    const QRect designer = Form6->isVisible() ? Form6->frameGeometry()
                                              : QRect(Form6->geometry().topLeft(), Form6->sizeHint());
    if (canvas.intersects(withGap(designer)))
        canvas.moveTop(clearOf(canvas.top(), designer.bottom() + 1 + kToolGap, canvas.height(), v.ScreenHeight));
    Form3->moveTo(canvas.left(), canvas.top());
    setPlaceShownByDesigner(Form3->pos());
}

std::optional<QPoint> mainWindowPlaceMovedByUser()
{
    const QPoint place = Form3->pos();
    if (placeShownByDesigner() == place)
        return std::nullopt;
    // Stored once, the place is the user's: writing it again changes nothing.
    setPlaceShownByDesigner(place);
    return place;
}
