#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <functional>

// The shared look of the pictures shipped in the program folder: one palette, one button face,
// one landscape and one way of showing a number without text. Everything is drawn with vector
// shapes only, so the result does not depend on the fonts of the machine.
namespace Art {

namespace Palette {
inline const QColor ink{0x1f, 0x2b, 0x41};
inline const QColor faceTop{0x44, 0x60, 0x84};
inline const QColor faceBottom{0x29, 0x3d, 0x58};
inline const QColor hoverTop{0x3c, 0xb3, 0xa5};
inline const QColor hoverBottom{0x21, 0x84, 0x79};
inline const QColor teal{0x2a, 0x9d, 0x8f};
inline const QColor tealLight{0x8f, 0xd8, 0xce};
inline const QColor sand{0xe9, 0xc4, 0x6a};
inline const QColor orange{0xf4, 0xa2, 0x61};
inline const QColor coral{0xe7, 0x6f, 0x51};
inline const QColor alertTop{0xef, 0x80, 0x62};
inline const QColor alertBottom{0xc9, 0x4f, 0x35};
inline const QColor paper{0xf6, 0xf3, 0xec};
inline const QColor skyTop{0x7f, 0xb9, 0xe0};
inline const QColor skyBottom{0xdd, 0xee, 0xf7};
inline const QColor magenta{0xff, 0x00, 0xff};
}  // namespace Palette

// A colour of the palette by index, cycling; used to tell numbered pictures apart.
QColor accent(int index);

// An opaque picture of the given size, filled with one colour, ready to paint on.
QImage canvas(int width, int height, const QColor& fill = Palette::paper);

// A painter with antialiasing on, as every picture is drawn.
void prepare(QPainter& painter);

void fillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom);

// The flat button face shared by every clickable default picture: a vertical gradient, a dark
// outline and a soft highlight along the top edge.
enum class Face { Normal, Hover, Alert };
void buttonFace(QPainter& painter, const QRectF& rect, Face face = Face::Normal);

// Runs draw with the painter mapped so that a 24 x 24 design square fills box (centred, aspect
// kept). Symbols are drawn in that square.
void inGlyphSpace(QPainter& painter, const QRectF& box, const std::function<void(QPainter&)>& draw);

// A round-capped pen, the line of every symbol.
QPen strokePen(const QColor& color, qreal width = 2.0);

// A small landscape: sky, sun and two hills. Stands for "a picture goes here".
void landscape(QPainter& painter, const QRectF& rect);

// A number from 1 to 20 without digits: one bar for each five and one dot for each one left over,
// dots above bars, centred on centre. unit is the dot diameter.
void numberMarks(QPainter& painter, const QPointF& centre, int number, qreal unit, const QColor& color);

}  // namespace Art
