#pragma once

#include "platform/controls/vcl_control.h"

// A frame: one of six shapes drawn with a pen and filled with a brush.
//
// The figure lies inside the control as the system lays it out: inset by half the pen width
// (truncated), spanning the width and height less the pen width plus one (one less again for a
// pen of width 0, which draws one pixel wide); squares and circles take the smaller span and are
// centred along the longer one; round corners are drawn with an ellipse a quarter of the smaller
// span wide and high.
//
// Pen and brush both draw with the pen mode: each pixel they cover becomes the mode's combination
// of their colour with the pixel already on screen beneath the frame. The hatched brushes draw
// only their lines; between the lines the window beneath shows.
class Shape : public VclControl<QWidget> {
public:
    enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    enum BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
    enum PenStyle { PenSolid, PenDash, PenDot, PenDashDot, PenDashDotDot, PenClear, PenInsideFrame };
    // The sixteen ways a pen combines with what is beneath it, in the system's order (P is the
    // pen's colour, D the pixel beneath): 0, 1, D, ~D, P, ~P, P|~D, P&~D, ~P|D, ~P&D, P|D,
    // ~(P|D), P&D, ~(P&D), P^D, ~(P^D).
    enum PenMode {
        Black,
        White,
        Nop,
        Not,
        Copy,
        NotCopy,
        MergePenNot,
        MaskPenNot,
        MergeNotPen,
        MaskNotPen,
        Merge,
        NotMerge,
        Mask,
        NotMask,
        Xor,
        NotXor
    };

    explicit Shape(QWidget* parent = nullptr);

    Kind shape() const { return shape_; }
    void setShape(Kind k);
    int brushColor() const { return brushColor_; }
    void setBrushColor(int c);
    BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(BrushStyle s);
    int penColor() const { return penColor_; }
    void setPenColor(int c);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w);
    PenStyle penStyle() const { return penStyle_; }
    void setPenStyle(PenStyle s);
    PenMode penMode() const { return penMode_; }
    void setPenMode(PenMode m);

    Align align() const { return align_; }
    void setAlign(Align a);

    // The figure's bounding rectangle inside the control, as the shape is drawn.
    QRect shapeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    void updateRegions();

    Kind shape_ = Rectangle;
    int brushColor_ = 0xFFFFFF;
    BrushStyle brushStyle_ = Solid;
    int penColor_ = 0;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenSolid;
    PenMode penMode_ = Copy;
    Align align_ = Align::None;

    // The pixels the pen and the brush cover, kept until the look, the size or the place changes.
    QRegion outline_;
    QRegion fill_;
    bool regionsValid_ = false;
    QSize regionsSize_;
    QPoint regionsOrigin_;
};
