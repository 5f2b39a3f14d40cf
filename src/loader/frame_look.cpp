/*
 * Maps a frame section's colours, pen width and list rows onto a shape, and an align row onto a
 * frame, through the frame dialog's row lookups; each lookup that yields nothing leaves its
 * property untouched.
 */
#include "loader/frame_look.h"

#include "forms/tform9.h"

void applyFrameLook(Shape* shape, const FrameSection& section)
{
    shape->setBrushColor(section.lcolor);
    shape->setPenColor(section.wcolor);
    if (section.size >= 0)
        shape->setPenWidth(section.size);
    if (const std::optional<Shape::Kind> figure = TForm9::shapeOfRow(section.shape))
        shape->setShape(*figure);
    if (const std::optional<Shape::PenMode> mode = TForm9::penModeOfRow(section.mode))
        shape->setPenMode(*mode);
    if (const std::optional<Shape::BrushStyle> style = TForm9::brushStyleOfRow(section.style))
        shape->setBrushStyle(*style);
}

void applyFrameAlign(Shape* frame, int row)
{
    if (const std::optional<Align> align = TForm9::alignOfRow(row))
        frame->setAlign(*align);
}
