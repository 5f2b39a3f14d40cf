// The frames of the main window and the borders of the main, about and system-settings windows.
#include "app/loader_run.h"
#include "app/loader_templates.h"
#include "model/frame_section.h"
#include "platform/controls/shape.h"

namespace {

// Any entry not listed, Square included, gives Square.
Shape::Kind shapeOf(FrameShapeEntry entry)
{
    switch (entry) {
    case FrameShapeEntry::Circle:
        return Shape::Circle;
    case FrameShapeEntry::Ellipse:
        return Shape::Ellipse;
    case FrameShapeEntry::Rectangle:
        return Shape::Rectangle;
    case FrameShapeEntry::RoundRect:
        return Shape::RoundRect;
    case FrameShapeEntry::RoundSquare:
        return Shape::RoundSquare;
    default:
        return Shape::Square;
    }
}

// The entry's integer value indexes the table, so the entry order must match it: 0 gives Black and
// 15 gives Xor, 16 modes in all.
Shape::PenMode penModeOf(FramePenModeEntry entry)
{
    static constexpr Shape::PenMode modes[] = {
        Shape::Black, Shape::Copy, Shape::Mask, Shape::MaskNotPen, Shape::MaskPenNot, Shape::Merge,
        Shape::MergeNotPen, Shape::MergePenNot, Shape::Nop, Shape::Not, Shape::NotCopy, Shape::NotMask,
        Shape::NotMerge, Shape::NotXor, Shape::White, Shape::Xor,
    };
    return modes[int(entry)];
}

// Indexed by the entry's integer value over 8 styles: 0 gives BDiagonal, 6 gives Solid.
Shape::BrushStyle brushStyleOf(FrameStyleEntry entry)
{
    static constexpr Shape::BrushStyle styles[] = {
        Shape::BDiagonal, Shape::Clear, Shape::Cross, Shape::DiagCross,
        Shape::FDiagonal, Shape::Horizontal, Shape::Solid, Shape::Vertical,
    };
    return styles[int(entry)];
}

// Indexed by the entry's integer value over 5 alignments: 2 gives None.
Align alignOf(FrameAlignEntry entry)
{
    static constexpr Align aligns[] = {Align::Bottom, Align::Left, Align::None, Align::Right, Align::Top};
    return aligns[int(entry)];
}

// The pen, the brush and the figure, each through its list; an index outside a list leaves
// that property as it was.
void applyLook(Shape* shape, const FrameSection& section)
{
    shape->setBrushColor(section.lcolor);
    shape->setPenColor(section.wcolor);
    shape->setPenWidth(section.size);
    FrameShapeEntry figure;
    if (frameListEntry(section.shape, figure))
        shape->setShape(shapeOf(figure));
    FramePenModeEntry mode;
    if (frameListEntry(section.mode, mode))
        shape->setPenMode(penModeOf(mode));
    FrameStyleEntry style;
    if (frameListEntry(section.style, style))
        shape->setBrushStyle(brushStyleOf(style));
}

}  // namespace

// A section not marked "true" leaves the frame untouched, not hidden. A visible one gets its
// bounds, look and alignment, and is shown unless the window-adjust section holds it for
// windowAdjustItem.
void ApplyFrameSection(LoaderRun& run, const QString& name, Shape* frame, int windowAdjustItem)
{
    const FrameSection section = readFrameSection(run.ini(), name);
    if (section.visible != QLatin1String("true"))
        return;
    frame->setBounds(section.left, section.top, section.width, section.height);
    applyLook(frame, section);
    FrameAlignEntry align;
    if (frameListEntry(section.align, align))
        frame->setAlign(alignOf(align));
    if (!HeldForWindowAdjust(run, windowAdjustItem))
        frame->show();
}

// Unlike a frame, a border is hidden when its section is not visible. Its bounds are never read
// from the section, so the border keeps the place it already has.
void ApplyBorderSection(LoaderRun& run, const QString& name, Shape* border)
{
    const FrameSection section = readFrameSection(run.ini(), name);
    if (section.visible != QLatin1String("true")) {
        border->hide();
        return;
    }
    applyLook(border, section);
    border->show();
}
