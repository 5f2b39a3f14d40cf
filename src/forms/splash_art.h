#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

// The drawing pieces of the program's own pictures (the designer splash and the about box):
// the night-blue ground, the product's title block, the album pages, the disc and the maker's
// plate. Drawn in code, so they need no files in the program folder.
namespace splashart {

// The font of every splash text: "宋体" at the given pixel height, antialiased.
QFont font(int pixelHeight, bool bold = false);

// The night-blue sky over area: a gradient from top to bottom, a soft glow round glowCentre
// and faint rays rising from the bottom edge.
void paintNightSky(QPainter& painter, const QRect& area, const QPointF& glowCentre, qreal glowRadius);

// The product's name, its version, a rule and the line of what it is, centred in a column of
// the given width from top downwards; 122 pixels high.
void paintProductTitle(QPainter& painter, int left, int top, int width);

// An album page: a white card with a shadow holding a painted photograph (scene 0 sun over the
// hills, 1 mountains, 2 the sea with a sail, 3 flowers), on a transparent ground.
QImage photoCard(int width, int height, const QColor& top, const QColor& bottom, int scene);

// A disc (157 x 157), for the start menus of CD albums, on a transparent ground.
QImage disc();

// The maker's plate (161 x 44).
QImage makerPlate();

}  // namespace splashart
