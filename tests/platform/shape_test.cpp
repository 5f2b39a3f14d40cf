/*
 * Tests Shape: where shapeRect places the figure for each kind and pen width, and, with the shape
 * drawn over a sibling Image in a Form, how each pen mode combines with the pixels beneath, which
 * pixels the outline covers and how the hatch brushes look. Canvas builds the scene fresh for each
 * case, with pen and brush in one colour, so the outline and the inside expect the same result.
 */
#include "platform/controls/shape.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/vcl_color.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct RectCase {
    Shape::Kind kind;
    int width, height, penWidth;
    QRect expected;
};

TEST(Shape, figureRectangleFollowsPenWidthAndKind)
{
    // Outline rectangles are inset by pen / 2 and shrink by pen − 1, with pen 0 acting as 1: 65 ×
    // 40 with pen 4 gives (2, 2) and 62 × 37. Square kinds take the shorter side and centre it,
    // rounding down: 65 × 40 with pen 1 gives side 40 at x = (65 − 40) / 2 = 12.
    const RectCase cases[] = {
        {Shape::Rectangle, 65, 65, 1, {0, 0, 65, 65}},   {Shape::Rectangle, 65, 65, 0, {0, 0, 65, 65}},
        {Shape::Rectangle, 65, 40, 3, {1, 1, 63, 38}},   {Shape::Rectangle, 65, 40, 4, {2, 2, 62, 37}},
        {Shape::Ellipse, 20, 10, 0, {0, 0, 20, 10}},     {Shape::RoundRect, 30, 20, 2, {1, 1, 29, 19}},
        {Shape::Square, 65, 40, 1, {12, 0, 40, 40}},     {Shape::Circle, 40, 65, 3, {1, 13, 38, 38}},
        {Shape::RoundSquare, 31, 30, 2, {1, 1, 29, 29}},
    };
    for (const RectCase& c : cases) {
        Shape shape;
        shape.resize(c.width, c.height);
        shape.setShape(c.kind);
        shape.setPenWidth(c.penWidth);
        EXPECT_EQ(shape.shapeRect(), c.expected) << "kind " << c.kind << ", pen " << c.penWidth;
    }
}

// A window of one colour with a picture of another beneath the frames, so that what a frame
// combines with is a sibling's pixels, not the window's.
struct Canvas {
    static constexpr QRgb kWindow = 0xFFFFFFFF;
    static constexpr QRgb kPicture = 0xFF5A3CF0;
    static constexpr QRgb kPen = 0xFF0F33CC;

    Form window{QStringLiteral("Canvas"), QString()};
    Image* picture;
    Shape* shape;

    Canvas()
    {
        window.resize(80, 60);
        window.setColor(vclColorValue(QColor(kWindow)));
        QImage fill(80, 60, QImage::Format_RGB32);
        fill.fill(kPicture);
        picture = new Image(&window);
        picture->setBounds(0, 0, 80, 60);
        picture->setPicture(Picture(fill));
        shape = new Shape(&window);
        // The frame spans x 10..49 and y 10..39, which the pixel positions in the tests rely on.
        shape->setBounds(10, 10, 40, 30);
        shape->setPenColor(vclColorValue(QColor(kPen)));
        shape->setBrushColor(vclColorValue(QColor(kPen)));
    }

    // Grabs the whole window, so the shape is seen combined with the picture beneath it; the alpha
    // byte is forced opaque so that comparisons look at colour only.
    QRgb pixel(int x, int y) { return window.grab().toImage().pixel(x, y) | 0xFF000000; }
};

TEST(Shape, everyPenModeCombinesPenAndBrushWithThePixelsBeneath)
{
    const struct {
        Shape::PenMode mode;
        QRgb expected;
    } cases[] = {
        {Shape::Black, 0x000000},       {Shape::White, 0xFFFFFF},      {Shape::Nop, 0x5A3CF0},
        {Shape::Not, 0xA5C30F},         {Shape::Copy, 0x0F33CC},       {Shape::NotCopy, 0xF0CC33},
        {Shape::MergePenNot, 0xAFF3CF}, {Shape::MaskPenNot, 0x05030C}, {Shape::MergeNotPen, 0xFAFCF3},
        {Shape::MaskNotPen, 0x500C30},  {Shape::Merge, 0x5F3FFC},      {Shape::NotMerge, 0xA0C003},
        {Shape::Mask, 0x0A30C0},        {Shape::NotMask, 0xF5CF3F},    {Shape::Xor, 0x550F3C},
        {Shape::NotXor, 0xAAF0C3},
    };
    // Each expected value is the operation applied to the picture's colour and the pen's, e.g. Xor
    // gives 0x5A3CF0 ^ 0x0F33CC = 0x550F3C and Not gives ~0x5A3CF0 = 0xA5C30F.
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.shape->setPenWidth(3);
        canvas.shape->setPenMode(c.mode);
        const QRgb expected = c.expected | 0xFF000000;
        // With pen width 3 the outline covers x 10..12, so (11, 20) lies on it; (30, 25) lies in
        // the brushed inside and (5, 5) outside the frame.
        EXPECT_EQ(canvas.pixel(11, 20), expected) << "outline, mode " << c.mode;
        EXPECT_EQ(canvas.pixel(30, 25), expected) << "inside, mode " << c.mode;
        EXPECT_EQ(canvas.pixel(5, 5), Canvas::kPicture) << "outside, mode " << c.mode;
    }
}

// Each pixel of the outline is combined once: with Xor a pixel drawn twice would show the
// picture again.
TEST(Shape, outlineCoversWholePixelsInsideTheBounds)
{
    // Xor of picture and pen is what an outline pixel combined exactly once shows.
    const QRgb outline = (Canvas::kPicture ^ Canvas::kPen) | 0xFF000000;
    const struct {
        int penWidth;
        int depth;  // pixels of outline from each edge of the 40 x 30 frame at (10, 10)
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {6, 6}};
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.shape->setBrushStyle(Shape::Clear);
        canvas.shape->setPenMode(Shape::Xor);
        canvas.shape->setPenWidth(c.penWidth);
        const QImage shot = canvas.window.grab().toImage();
        auto at = [&](int x, int y) { return shot.pixel(x, y) | 0xFF000000; };
        for (int i = 0; i < c.depth; ++i) {
            EXPECT_EQ(at(10 + i, 25), outline) << "left, pen " << c.penWidth;
            EXPECT_EQ(at(49 - i, 25), outline) << "right, pen " << c.penWidth;
            EXPECT_EQ(at(30, 10 + i), outline) << "top, pen " << c.penWidth;
            EXPECT_EQ(at(30, 39 - i), outline) << "bottom, pen " << c.penWidth;
        }
        // Just past the outline, inwards and outwards, the picture must show unchanged, so the
        // outline is no thicker than its depth and never spills over the bounds.
        EXPECT_EQ(at(10 + c.depth, 25), Canvas::kPicture) << "inside left, pen " << c.penWidth;
        EXPECT_EQ(at(49 - c.depth, 25), Canvas::kPicture) << "inside right, pen " << c.penWidth;
        EXPECT_EQ(at(9, 25), Canvas::kPicture) << "outside left, pen " << c.penWidth;
        EXPECT_EQ(at(50, 25), Canvas::kPicture) << "outside right, pen " << c.penWidth;
        if (c.penWidth <= 1) {
            EXPECT_EQ(at(10, 10), outline) << "corner, pen " << c.penWidth;
            EXPECT_EQ(at(49, 39), outline) << "corner, pen " << c.penWidth;
        }
    }
}

TEST(Shape, hatchesDrawTheirLinesAndLeaveTheGapsSeeThrough)
{
    // The hatch lines take the pen and brush colour that Canvas sets.
    const QRgb line = Canvas::kPen;
    const struct {
        Shape::BrushStyle style;
        QPoint along;  // a step that stays on the hatch lines
    } cases[] = {
        {Shape::Horizontal, {1, 0}}, {Shape::Vertical, {0, 1}},
        {Shape::FDiagonal, {1, 1}},   // "\": falling from left to right
        {Shape::BDiagonal, {1, -1}},  // "/": rising from left to right
        {Shape::Cross, {0, 0}},      {Shape::DiagCross, {0, 0}},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.shape->setBrushStyle(c.style);
        const QImage shot = canvas.window.grab().toImage();
        int lines = 0;
        int gaps = 0;
        for (int y = 15; y < 35; ++y) {
            for (int x = 15; x < 45; ++x) {
                const QRgb p = shot.pixel(x, y) | 0xFF000000;
                // Every pixel must be a line or the picture: hatch lines are drawn without
                // blending or smoothing, and the gaps are left undrawn.
                ASSERT_TRUE(p == line || p == Canvas::kPicture) << "style " << c.style;
                if (p == line) {
                    ++lines;
                    // A null step, for Cross and DiagCross, skips the direction check because
                    // their lines run two ways.
                    if (!c.along.isNull()) {
                        EXPECT_EQ(shot.pixel(x + c.along.x(), y + c.along.y()) | 0xFF000000, line)
                            << "style " << c.style;
                    }
                } else {
                    ++gaps;
                }
            }
        }
        EXPECT_GT(lines, 0) << "style " << c.style;
        // There must be more gaps than line pixels, so a hatch that is drawn as a solid fill
        // fails.
        EXPECT_GT(gaps, lines) << "style " << c.style;
    }
}

}  // namespace
