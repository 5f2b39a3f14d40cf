/*
 * Draws a caption bar, a close box and a border over its parent window, and moves or closes that
 * window with the mouse. The constructor fits the frame to the window, lowers it beneath the
 * window's controls and filters the window's events, so later resizes and caption changes reach
 * it. A press on the bar closes the window or starts a drag, which mouse moves carry on.
 */
#include "platform/xp_frame.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

XpFrame::XpFrame(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("XpFrame"));
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

bool XpFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::WindowTitleChange)
            update();
    }
    return false;
}

QRect XpFrame::closeBox() const
{
    // With kCaptionHeight 24 the box is 16 by 16 at x = width − 22, y = 4; a frame 300 wide puts
    // it across x 278..293.
    return QRect(width() - kCaptionHeight + 2, 4, kCaptionHeight - 8, kCaptionHeight - 8);
}

void XpFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect bar(0, 0, width(), kCaptionHeight);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, QColor(0x3D, 0x95, 0xFF));
    shade.setColorAt(1, QColor(0x00, 0x53, 0xE1));
    p.fillRect(bar, shade);
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(bar.adjusted(8, 0, -kCaptionHeight, 0), Qt::AlignVCenter | Qt::AlignLeft, parentWidget()->windowTitle());

    const QRect box = closeBox();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xE0, 0x4F, 0x2B));
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(box.topLeft() + QPoint(4, 4), box.bottomRight() - QPoint(4, 4));
    p.drawLine(box.topRight() + QPoint(-4, 4), box.bottomLeft() + QPoint(4, -4));

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x53, 0xE1), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void XpFrame::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || pos.y() >= kCaptionHeight)
        return;
    if (closeBox().contains(pos)) {
        window()->close();
        return;
    }
    dragging_ = true;
    // Keeps the cursor at the same spot of the window while dragging.
    dragOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void XpFrame::mouseMoveEvent(QMouseEvent* event)
{
    // No release handler is declared, so a move without the left button held is what ends a drag.
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - dragOffset_);
    else
        dragging_ = false;
}
