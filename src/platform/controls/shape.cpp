#include "platform/controls/shape.h"

#include "platform/vcl_color.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QVariant>

Shape::Shape(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(65, 65);
}

void Shape::setShape(Kind k)
{
    shape_ = k;
    changed();
}

void Shape::setBrushColor(int c)
{
    brushColor_ = c;
    changed();
}

void Shape::setBrushStyle(BrushStyle s)
{
    brushStyle_ = s;
    changed();
}

void Shape::setPenColor(int c)
{
    penColor_ = c;
    changed();
}

void Shape::setPenWidth(int w)
{
    penWidth_ = qMax(0, w);
    changed();
}

void Shape::setPenStyle(PenStyle s)
{
    penStyle_ = s;
    changed();
}

void Shape::setPenMode(PenMode m)
{
    penMode_ = m;
    changed();
}

void Shape::changed()
{
    regionsValid_ = false;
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

// The figure within r; round corners are drawn with an ellipse corner pixels wide and high.
QPainterPath figurePath(Shape::Kind kind, const QRectF& r, double corner)
{
    QPainterPath path;
    switch (kind) {
    case Shape::Rectangle:
    case Shape::Square:
        path.addRect(r);
        break;
    case Shape::RoundRect:
    case Shape::RoundSquare:
        path.addRoundedRect(r, corner / 2, corner / 2);
        break;
    case Shape::Ellipse:
    case Shape::Circle:
        path.addEllipse(r);
        break;
    }
    return path;
}

// Dash patterns of a one-pixel pen, in pixels on and off; a wider pen always draws solid.
QList<qreal> dashPattern(Shape::PenStyle style)
{
    switch (style) {
    case Shape::PenDash:
        return {18, 6};
    case Shape::PenDot:
        return {3, 3};
    case Shape::PenDashDot:
        return {9, 6, 3, 6};
    case Shape::PenDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// The hatch pattern of each hatched brush: "\" lines fall from left to right (FDiagonal), "/"
// lines rise (BDiagonal).
Qt::BrushStyle hatchPattern(Shape::BrushStyle s)
{
    switch (s) {
    case Shape::Horizontal:
        return Qt::HorPattern;
    case Shape::Vertical:
        return Qt::VerPattern;
    case Shape::FDiagonal:
        return Qt::FDiagPattern;
    case Shape::BDiagonal:
        return Qt::BDiagPattern;
    case Shape::Cross:
        return Qt::CrossPattern;
    case Shape::DiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

// The pixels a painting on a transparent image has covered.
QRegion paintedRegion(const QImage& image)
{
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) != 0)
                ++x;
            runs.append(QRect(start, y, x - start, 1));
        }
    }
    QRegion region;
    if (!runs.isEmpty())
        region.setRects(runs.constData(), int(runs.size()));
    return region;
}

QImage blankMask(QSize size)
{
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    return mask;
}

// Fills a region with a colour by a pen mode, combining with the pixels already painted beneath.
void fillWithPenMode(QPainter& p, const QRegion& region, QColor color, Shape::PenMode mode)
{
    if (region.isEmpty() || mode == Shape::Nop)
        return;
    QPainter::CompositionMode composition = QPainter::CompositionMode_Source;
    switch (mode) {
    case Shape::Black:
        color = Qt::black;
        break;
    case Shape::White:
        color = Qt::white;
        break;
    case Shape::Copy:
        break;
    case Shape::NotCopy:
        color = QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
        break;
    case Shape::Not:
        composition = QPainter::RasterOp_NotDestination;
        break;
    case Shape::MergePenNot:
        composition = QPainter::RasterOp_SourceOrNotDestination;
        break;
    case Shape::MaskPenNot:
        composition = QPainter::RasterOp_SourceAndNotDestination;
        break;
    case Shape::MergeNotPen:
        composition = QPainter::RasterOp_NotSourceOrDestination;
        break;
    case Shape::MaskNotPen:
        composition = QPainter::RasterOp_NotSourceAndDestination;
        break;
    case Shape::Merge:
        composition = QPainter::RasterOp_SourceOrDestination;
        break;
    case Shape::NotMerge:
        composition = QPainter::RasterOp_NotSourceAndNotDestination;
        break;
    case Shape::Mask:
        composition = QPainter::RasterOp_SourceAndDestination;
        break;
    case Shape::NotMask:
        composition = QPainter::RasterOp_NotSourceOrNotDestination;
        break;
    case Shape::Xor:
        composition = QPainter::RasterOp_SourceXorDestination;
        break;
    case Shape::NotXor:
        composition = QPainter::RasterOp_NotSourceXorDestination;
        break;
    case Shape::Nop:
        return;
    }
    p.save();
    p.setClipRegion(region);
    p.setCompositionMode(composition);
    p.fillRect(region.boundingRect(), color);
    p.restore();
}

}  // namespace

// The pen and the brush are first drawn as masks, so that every pixel is combined with what lies
// beneath exactly once: the outline where the pen covers it, the brush inside it.
void Shape::updateRegions()
{
    regionsValid_ = true;
    regionsSize_ = size();
    regionsOrigin_ = pos();
    outline_ = QRegion();
    fill_ = QRegion();
    const QRect box = shapeRect();
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const bool outlined = penStyle_ != PenClear;
    const int strokeWidth = qMax(1, penWidth_);
    const double corner = qMin(box.width(), box.height()) / 4;
    // The figure's right and bottom edges lie one pixel inside its rectangle. A pen of odd width
    // is centred on the middle of the edge pixels, one of even width on their top-left corner, so
    // that either covers whole pixels: on the edge column 1 a pen of width 3 covers columns 0 to
    // 2, one of width 2 columns 0 and 1. Without a pen the brush stops short of the last row and
    // column.
    QRectF path = QRectF(box).adjusted(0, 0, -1, -1);
    if (outlined && penStyle_ == PenInsideFrame && strokeWidth > 1)
        path = QRectF(box).adjusted(strokeWidth / 2.0, strokeWidth / 2.0, -strokeWidth / 2.0, -strokeWidth / 2.0);
    else if (outlined && strokeWidth % 2 == 1)
        path.translate(0.5, 0.5);
    const QPainterPath figure = figurePath(shape_, path, corner);

    if (outlined) {
        QPainterPathStroker stroker;
        stroker.setWidth(strokeWidth);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::FlatCap);
        if (strokeWidth == 1 && !dashPattern(penStyle_).isEmpty())
            stroker.setDashPattern(dashPattern(penStyle_));
        QImage mask = blankMask(size());
        QPainter m(&mask);
        m.fillPath(stroker.createStroke(figure), Qt::black);
        m.end();
        outline_ = paintedRegion(mask);
    }
    if (brushStyle_ != Clear) {
        QImage mask = blankMask(size());
        QPainter m(&mask);
        // Hatches line up across the window, as they are laid on the window's surface.
        m.setBrushOrigin(-pos());
        m.fillPath(figure, QBrush(Qt::black, hatchPattern(brushStyle_)));
        m.end();
        fill_ = paintedRegion(mask).subtracted(outline_);
    }
}

// The widget's painter works on the window's back buffer, which holds the parent and the
// controls beneath this one when it paints, so the raster operations combine with what is on
// screen.
void Shape::paintEvent(QPaintEvent*)
{
    const bool hatched = brushStyle_ != Solid && brushStyle_ != Clear;
    if (!regionsValid_ || regionsSize_ != size() || (hatched && regionsOrigin_ != pos()))
        updateRegions();
    QPainter p(this);
    fillWithPenMode(p, fill_, vclColor(brushColor_), penMode_);
    fillWithPenMode(p, outline_, vclColor(penColor_), penMode_);
}
