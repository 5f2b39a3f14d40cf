/*
 * Draws a closed outline of pen width 2 round a control on a child widget of the control's window,
 * found or created by focusFrameOf. outline stores the target and colour and calls follow, which
 * lays the widget over the target's bounds plus a margin. An event filter on the whole application
 * removes the frame at any mouse press in its window, calls follow again when the target moves or
 * resizes, and clears the frame when the target is hidden. drawFocusFrame acts only while
 * Form6->N16 is ticked, and takes its colour from Form6->Memo1.
 */
#include "canvas/focus_frame.h"

#include "forms/tform3.h"
#include "forms/tform6.h"

#include "platform/vcl_color.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// Room round the outline for half the pen width and the round joins.
constexpr int kMargin = 2;

FocusFrame* focusFrameOf(QWidget* window)
{
    // Repeated calls for one window get back the frame that is already its direct child; the first
    // call creates it, and the window owns it as its parent.
    if (auto* frame = window->findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
        return frame;
    return new FocusFrame(window);
}

}  // namespace

FocusFrame::FocusFrame(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // Installed on the application rather than the target, so the filter sees presses on any
    // widget of the window as well as the target's own events; the destructor removes it.
    qApp->installEventFilter(this);
}

FocusFrame::~FocusFrame()
{
    qApp->removeEventFilter(this);
}

void FocusFrame::outline(QWidget* target, const QColor& color)
{
    target_ = target;
    color_ = color;
    follow();
    show();
    raise();
}

void FocusFrame::follow()
{
    bounds_ = QRect(target_->mapTo(window(), QPoint(0, 0)), target_->size());
    // The geometry grows by kMargin on the left and top and by kMargin + 1 on the right and
    // bottom, because the polyline runs one pixel past the bounds. Example: bounds (10,20) 100x30
    // give geometry (8,18) 105x35.
    setGeometry(bounds_.adjusted(-kMargin, -kMargin, kMargin + 1, kMargin + 1));
    update();
}

void FocusFrame::clear()
{
    target_ = nullptr;
    bounds_ = QRect();
    hide();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    // A cleared frame has a null bounds_ and paints nothing.
    if (bounds_.isNull())
        return;
    QPainter painter(this);
    // Painting happens in window coordinates, so the bounds_ corners can be used unchanged.
    painter.translate(-pos());
    painter.setPen(QPen(color_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int l = bounds_.x();
    const int t = bounds_.y();
    const int r = l + bounds_.width();
    const int b = t + bounds_.height();
    painter.drawPolyline(QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b), QPoint(l, t)}));
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A press on any widget of this window clears the frame before the target checks below run;
    // presses in other windows are ignored.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window())
            clear();
    }
    // target_ is a QPointer, so a destroyed target reads as null and its events are never matched.
    if (target_ && watched == target_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            follow();
        else if (event->type() == QEvent::Hide && target_->isHidden())
            clear();
    }
    // Never consumes the event.
    return false;
}

void drawFocusFrame(QWidget* control)
{
    if (!Form6->N16->checked())
        return;
    QWidget* window = control->window();
    FocusFrame* frame = focusFrameOf(window);
    // Clearing and repainting the window first removes the old outline before the new one is
    // drawn.
    frame->clear();
    window->update();
    frame->outline(control, vclColor(Form6->Memo1->color()));
}

void TForm3::DrawFocusFrame(QWidget* control)
{
    drawFocusFrame(control);
}
