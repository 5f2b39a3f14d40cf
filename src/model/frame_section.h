#pragma once

#include "model/section_reader.h"

#include <QString>

// The frame section: the keys of the five frames "shape1" .. "shape5" and of the three window
// borders "Form3Shape", "Form14Shape", "Form15Shape" (borders have no position, size or
// alignment). Every number reads 0 when missing. "shape", "mode", "style" and "align" are
// indices into the lists of the frame settings dialog, in the order of the enums below; an index
// outside its list changes nothing of that property.
namespace framekeys {
inline const QString visible = QStringLiteral("visible");
inline const QString height = QStringLiteral("height");
inline const QString width = QStringLiteral("width");
inline const QString top = QStringLiteral("top");
inline const QString left = QStringLiteral("left");
inline const QString lcolor = QStringLiteral("lcolor");  // the brush (fill) colour
inline const QString wcolor = QStringLiteral("wcolor");  // the pen (outline) colour
inline const QString size = QStringLiteral("size");      // the pen width
inline const QString shape = QStringLiteral("Shape");
inline const QString mode = QStringLiteral("mode");
inline const QString style = QStringLiteral("style");
inline const QString align = QStringLiteral("align");
}  // namespace framekeys

enum class FrameShapeEntry { Circle, Ellipse, Rectangle, RoundRect, RoundSquare, Square, Count };
enum class FramePenModeEntry {
    Black,
    Copy,
    Mask,
    MaskNotPen,
    MaskPenNot,
    Merge,
    MergeNotPen,
    MergePenNot,
    Nop,
    Not,
    NotCopy,
    NotMask,
    NotMerge,
    NotXor,
    White,
    Xor,
    Count
};
enum class FrameStyleEntry { BDiagonal, Clear, Cross, DiagCross, FDiagonal, Horizontal, Solid, Vertical, Count };
enum class FrameAlignEntry { Bottom, Left, None, Right, Top, Count };

// The entry of a stored index, or false when the index lies outside the list.
template <class Entry>
bool frameListEntry(int index, Entry& entry)
{
    if (index < 0 || index >= int(Entry::Count))
        return false;
    entry = Entry(index);
    return true;
}

struct FrameSection {
    QString visible;
    int height = 0;
    int width = 0;
    int top = 0;
    int left = 0;
    int lcolor = 0;
    int wcolor = 0;
    int size = 0;
    int shape = 0;
    int mode = 0;
    int style = 0;
    int align = 0;

    bool operator==(const FrameSection&) const = default;
};

FrameSection readFrameSection(const IniFile& ini, const QString& section);

// The keys a new or deleted frame gets: white, solid, a black one-pixel outline drawn in copy
// mode, a rectangle, not docked ("lcolor" 16777215, "wcolor" 0, "size" 1, "Shape" 2, "mode" 1,
// "style" 6, "align" 2).
FrameSection frameResetSection();
