#pragma once

#include "platform/controls/vcl_control.h"

// A frame: one of six shapes drawn with a pen and filled with a brush.
class Shape : public VclControl<QWidget> {
public:
    enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    enum BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
    enum PenStyle { PenSolid, PenDash, PenDot, PenDashDot, PenDashDotDot, PenClear, PenInsideFrame };
    // The sixteen ways a pen combines with what is beneath it, in the system's order.
    enum PenMode {
        Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
        MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor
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

    // The outline's rectangle inside the control, as the shape is drawn.
    QRect shapeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind shape_ = Rectangle;
    int brushColor_ = 0xFFFFFF;
    BrushStyle brushStyle_ = Solid;
    int penColor_ = 0;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenSolid;
    PenMode penMode_ = Copy;
    Align align_ = Align::None;
};
