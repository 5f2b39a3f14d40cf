/*
 * Paints a group box itself: a background fill, a one-pixel frame whose top runs through the
 * middle of the caption, then the caption drawn over the frame in its own font and colour. Each
 * setter stores a value and calls update(), so the next paint uses it.
 */
#include "platform/controls/flat_group_box.h"

#include "platform/vcl_color.h"

#include <QFontMetrics>
#include <QPainter>

FlatGroupBox::FlatGroupBox(QWidget* parent)
    : GroupBox(parent), color_(vclcolors::BtnFace), borderColor_(vclcolors::BtnShadow)
{
}

void FlatGroupBox::setCaptionFont(const FontDef& font)
{
    font_ = font;
    update();
}

void FlatGroupBox::setColor(int color)
{
    color_ = color;
    update();
}

void FlatGroupBox::setBorderColor(int color)
{
    borderColor_ = color;
    update();
}

void FlatGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), vclColor(color_));
    const QFont font = font_.toQFont();
    const QFontMetrics metrics(font);
    // Example: a caption 16 pixels high puts the frame's top line at y = 8.
    const int frameTop = metrics.height() / 2;
    p.setPen(vclColor(borderColor_));
    p.setBrush(Qt::NoBrush);
    // Right and bottom move in by one so that the one-pixel outline stays inside the widget.
    p.drawRect(rect().adjusted(0, frameTop, -1, -1));
    const QString text = caption();
    if (text.isEmpty())
        return;
    // The caption breaks the frame's top line.
    const QRect textRect(8, 0, metrics.horizontalAdvance(text) + 2, metrics.height());
    p.fillRect(textRect, vclColor(color_));
    p.setFont(font);
    p.setPen(vclColor(font_.color));
    p.drawText(textRect, Qt::AlignCenter, text);
}
