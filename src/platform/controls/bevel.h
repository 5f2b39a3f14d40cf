#pragma once

#include <QPainter>
#include <QRect>

enum class Bevel { None, Lowered, Raised };

// Draws the classic 3D edge of buttons and panels, width pixels deep, inside rect.
void drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width = 1);
