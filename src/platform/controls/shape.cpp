#include "platform/controls/shape.h"

#include "platform/vcl_color.h"

#include <QPainter>
#include <QVariant>

Shape::Shape(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(65, 65);
}

void Shape::setShape(Kind k)
{
    shape_ = k;
    update();
}

void Shape::setBrushColor(int c)
{
    brushColor_ = c;
    update();
}

void Shape::setBrushStyle(BrushStyle s)
{
    brushStyle_ = s;
    update();
}

void Shape::setPenColor(int c)
{
    penColor_ = c;
    update();
}

void Shape::setPenWidth(int w)
{
    penWidth_ = qMax(0, w);
    update();
}

void Shape::setPenStyle(PenStyle s)
{
    penStyle_ = s;
    update();
}

void Shape::setPenMode(PenMode m)
{
    penMode_ = m;
    update();
}

void Shape::setAlign(Align a)
{
    align_ = a;
    setProperty(kAlignProperty, int(a));
    applyAlignment(this);
}

QRect Shape::shapeRect() const
{
    int x = penWidth_ / 2;
    int y = x;
    int w = width() - penWidth_ + 1;
    int h = height() - penWidth_ + 1;
    if (penWidth_ == 0) {
        --w;
        --h;
    }
    const int s = qMin(w, h);
    if (shape_ == Square || shape_ == RoundSquare || shape_ == Circle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = s;
        h = s;
    }
    return {x, y, w, h};
}

namespace {

Qt::BrushStyle qtBrushStyle(Shape::BrushStyle s)
{
    switch (s) {
    case Shape::Solid:
        return Qt::SolidPattern;
    case Shape::Clear:
        return Qt::NoBrush;
    case Shape::Horizontal:
        return Qt::HorPattern;
    case Shape::Vertical:
        return Qt::VerPattern;
    case Shape::FDiagonal:
        return Qt::BDiagPattern;  // the system's forward diagonal rises to the right
    case Shape::BDiagonal:
        return Qt::FDiagPattern;
    case Shape::Cross:
        return Qt::CrossPattern;
    case Shape::DiagCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

Qt::PenStyle qtPenStyle(Shape::PenStyle s)
{
    switch (s) {
    case Shape::PenDash:
        return Qt::DashLine;
    case Shape::PenDot:
        return Qt::DotLine;
    case Shape::PenDashDot:
        return Qt::DashDotLine;
    case Shape::PenDashDotDot:
        return Qt::DashDotDotLine;
    case Shape::PenClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

}  // namespace

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(vclColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setStyle(penWidth_ == 0 ? Qt::NoPen : qtPenStyle(penStyle_));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(QBrush(vclColor(brushColor_), qtBrushStyle(brushStyle_)));
    // The outline's right and bottom edges lie one pixel inside the rectangle, as the system
    // draws them.
    const QRect r = shapeRect().adjusted(0, 0, -1, -1);
    const int s = qMin(r.width(), r.height()) / 4;
    switch (shape_) {
    case Rectangle:
    case Square:
        p.drawRect(r);
        break;
    case RoundRect:
    case RoundSquare:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRoundedRect(r, s / 2.0, s / 2.0);
        break;
    case Ellipse:
    case Circle:
        p.drawEllipse(r);
        break;
    }
}
