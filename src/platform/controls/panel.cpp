/*
 * Each setter stores its value and schedules a repaint. paintEvent fills the colour, then draws
 * the outer bevel, the inner bevel and the caption, in that order. resizeEvent lets the base class
 * run first, then lays out the aligned children.
 */
#include "platform/controls/panel.h"

#include "platform/vcl_color.h"

#include <QPainter>

Panel::Panel(QWidget* parent) : VclControl<QFrame>(parent), color_(vclcolors::BtnFace)
{
    resize(185, 41);
}

void Panel::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void Panel::setColor(int c)
{
    color_ = c;
    update();
}

void Panel::setBevelInner(Bevel b)
{
    bevelInner_ = b;
    update();
}

void Panel::setBevelOuter(Bevel b)
{
    bevelOuter_ = b;
    update();
}

void Panel::setBevelWidth(int w)
{
    // Any width below 1, including zero or a negative one, becomes 1.
    bevelWidth_ = qMax(1, w);
    update();
}

void Panel::setFont(const FontDef& f)
{
    font_ = f;
    update();
}

void Panel::resizeEvent(QResizeEvent* event)
{
    VclControl<QFrame>::resizeEvent(event);
    layoutAlignedChildren(this);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), vclColor(color_));
    QRect r = rect();
    drawBevel(p, r, bevelOuter_, bevelWidth_);
    // The inner bevel is inset only when an outer bevel is drawn; with no outer bevel it takes the
    // panel's own edge.
    if (bevelOuter_ != Bevel::None)
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    drawBevel(p, r, bevelInner_, bevelWidth_);
    if (!caption_.isEmpty()) {
        p.setFont(font_.toQFont());
        p.setPen(vclColor(font_.color));
        // The caption is centred on the whole rect, whatever the bevels. TextShowMnemonic
        // underlines the letter after & instead of printing the ampersand.
        p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    }
}
