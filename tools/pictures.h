#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

// The default pictures of the main window's elements and of the album windows.
namespace Pictures {

using GlyphDraw = std::function<void(QPainter&, const QColor&)>;

// An 84 x 41 function button: the shared face with one symbol.
QImage functionButton(const GlyphDraw& glyph);

// Page pictures (65 x 26) and item pictures (84 x 41).
QImage pageButton(bool forward, bool toEnd);
QImage itemButton(bool forward);

// The 23 x 23 window buttons, normal and hover.
QImage closeButton(bool hover);
QImage minimizeButton(bool hover);

QImage titleBar();     // 573 x 30
QImage decoration();   // 48 x 48
QImage browserFace();  // 280 x 280
QImage spriteBadge();  // on magenta, the sprite window's see-through colour

// Passive display pictures, 84 x 41.
QImage sharedImage();
QImage changingImage();
QImage captionImage();
QImage pagePlate();
QImage rimImage();
QImage startupImage();

// Numbered placeholders, 58 x 58: sub images 1 .. 20, main images 1 .. 10.
QImage subImage(int number);
QImage mainImage(int number);

}  // namespace Pictures
