/*
 * Paints the file-copy animation: two folders at the bottom corners and, while active, one sheet
 * placed by frame_. The timer adds one to frame_ every 60 ms, wraps at kFrames and repaints.
 * updateTimer is called from setActive and from the show and hide events. It keeps the timer
 * running only while the control is active and visible, so a hidden control does no work.
 */
#include "platform/controls/animate.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawFolder(QPainter& p, const QRectF& r)
{
    // The tab is 22% of the height; the back's outline runs the tab from 5% to 45% of the width,
    // with a slanted edge.
    const qreal tab = r.height() * 0.22;
    QPainterPath back;
    back.moveTo(r.left(), r.top() + tab);
    back.lineTo(r.left(), r.bottom());
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.right(), r.top() + tab);
    back.lineTo(r.left() + r.width() * 0.45, r.top() + tab);
    back.lineTo(r.left() + r.width() * 0.38, r.top());
    back.lineTo(r.left() + r.width() * 0.05, r.top());
    back.closeSubpath();
    p.setPen(QPen(QColor(0x9A, 0x7A, 0x20), 1));
    p.setBrush(QColor(0xE8, 0xC0, 0x50));
    p.drawPath(back);
    p.setBrush(QColor(0xF6, 0xD8, 0x70));
    // The lighter front starts two tab heights down, so the back and its tab show above it.
    p.drawRect(QRectF(r.left(), r.top() + tab * 2, r.width(), r.height() - tab * 2));
}

void drawSheet(QPainter& p, const QPointF& centre, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(QColor(0x60, 0x60, 0x70), 1));
    p.setBrush(Qt::white);
    // Centred on the origin so the rotation turns the sheet about its middle; save and restore
    // undo the translate and rotate.
    const QRectF sheet(-8, -10, 16, 20);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x70, 0x90, 0xD0), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-5, -6 + i * 4), QPointF(5, -6 + i * 4));
    p.restore();
}

}  // namespace

Animate::Animate(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(272, 60);
    timer_.setInterval(60);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kFrames;
        update();
    });
}

void Animate::setActive(bool on)
{
    active_ = on;
    // Switching off returns to frame 0, so the next start begins with the first frame.
    if (!on)
        frame_ = 0;
    updateTimer();
    update();
}

void Animate::updateTimer()
{
    if (active_ && isVisible())
        timer_.start();
    else
        timer_.stop();
}

void Animate::showEvent(QShowEvent* event)
{
    VclControl<QWidget>::showEvent(event);
    updateTimer();
}

void Animate::hideEvent(QHideEvent* event)
{
    VclControl<QWidget>::hideEvent(event);
    updateTimer();
}

void Animate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Folders are at most 44 high and 8 less than the control; the default 60 x 272 gives 44 x 55.
    const qreal h = qMin<qreal>(height() - 8, 44);
    const qreal w = h * 1.25;
    const QRectF from(8, height() - h - 4, w, h);
    const QRectF to(width() - w - 8, height() - h - 4, w, h);
    drawFolder(p, from);
    drawFolder(p, to);
    if (!active_)
        return;
    // The sheet rises out of the first folder, flies over in an arc and drops into the other.
    const qreal t = (frame_ + 0.5) / kFrames;
    const QPointF start(from.center().x(), from.top() + 6);
    const QPointF end(to.center().x(), to.top() + 6);
    // t runs from 1/32 at frame 0 to 31/32 at frame 15, so the sheet never sits exactly over
    // either folder.
    const qreal x = start.x() + (end.x() - start.x()) * t;
    // 4t(1 - t) peaks at 1 when t is 0.5: at the default height the sheet rises 36 pixels.
    const qreal lift = (height() - 24) * 4 * t * (1 - t);
    // The tilt goes from -20 to +20 degrees over the flight.
    drawSheet(p, QPointF(x, start.y() - lift), -20 + 40 * t);
}
