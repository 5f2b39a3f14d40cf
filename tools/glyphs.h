#pragma once

#include <QColor>
#include <QPainter>

// The symbols on the default buttons and in the tutorial's pictures, each drawn in a 24 x 24
// design square (see Art::inGlyphSpace) in one colour.
namespace Glyph {

void house(QPainter& painter, const QColor& color);
void envelope(QPainter& painter, const QColor& color);
void gear(QPainter& painter, const QColor& color);
void info(QPainter& painter, const QColor& color);
void paperclip(QPainter& painter, const QColor& color);
void screenSaver(QPainter& painter, const QColor& color);
void windowResize(QPainter& painter, const QColor& color);
void windowFull(QPainter& painter, const QColor& color);
void switchSkin(QPainter& painter, const QColor& color);
void cycleArrows(QPainter& painter, const QColor& color);
void cross(QPainter& painter, const QColor& color);
void underscore(QPainter& painter, const QColor& color);
void lock(QPainter& painter, const QColor& color);
void speaker(QPainter& painter, const QColor& color);
void note(QPainter& painter, const QColor& color);
void folder(QPainter& painter, const QColor& color);
void chain(QPainter& painter, const QColor& color);
void check(QPainter& painter, const QColor& color);
void plus(QPainter& painter, const QColor& color);
// A clock face; the time it shows is told by the picture beside it.
void clock(QPainter& painter, const QColor& color);
// A thick arrow pointing right (the picture turns it for other directions).
void arrow(QPainter& painter, const QColor& color);

// Page navigation: a filled triangle pointing left or right, with a stop bar when toEnd.
void pageArrow(QPainter& painter, const QColor& color, bool forward, bool toEnd);
// Item navigation: a chevron in a ring.
void itemArrow(QPainter& painter, const QColor& color, bool forward);

}  // namespace Glyph
