/*
 * Paints a bevel as width nested one-pixel frames: light top-left and dark bottom-right for
 * Raised, swapped for Lowered.
 */
#include "platform/controls/bevel.h"

#include "platform/vcl_color.h"

void drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return;
    const QColor light = vclColor(vclcolors::BtnHighlight);
    const QColor dark = vclColor(vclcolors::BtnShadow);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
    // Right and bottom of a QRect are inclusive, so one is taken off to stay inside. The loop
    // stops once the ring collapses, so a large width never draws past the centre.
    QRect r = rect.adjusted(0, 0, -1, -1);
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}
