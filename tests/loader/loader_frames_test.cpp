// Frames and window borders: the stored list indices against the shape, pen mode, fill and
// docking they give, and the borders' hiding.
#include "loader_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

namespace {

using LoaderFrames = LoaderTest;

TEST_F(LoaderFrames, ListIndicesPickTheirEntries)
{
    struct Case {
        int shape;
        int mode;
        int style;
        Shape::Kind kind;
        Shape::PenMode penMode;
        Shape::BrushStyle brush;
    };
    // Shape indices stop at 5 and style indices at 7 while the longer pen-mode list runs on, so
    // those rows still give a known shape and fill. The last two rows are out of range in all
    // three lists.
    const Case cases[] = {
        {0, 0, 0, Shape::Circle, Shape::Black, Shape::BDiagonal},
        {1, 1, 1, Shape::Ellipse, Shape::Copy, Shape::Clear},
        {2, 2, 2, Shape::Rectangle, Shape::Mask, Shape::Cross},
        {3, 3, 3, Shape::RoundRect, Shape::MaskNotPen, Shape::DiagCross},
        {4, 4, 4, Shape::RoundSquare, Shape::MaskPenNot, Shape::FDiagonal},
        {5, 5, 5, Shape::Square, Shape::Merge, Shape::Horizontal},
        {5, 6, 6, Shape::Square, Shape::MergeNotPen, Shape::Solid},
        {5, 7, 7, Shape::Square, Shape::MergePenNot, Shape::Vertical},
        {5, 8, 7, Shape::Square, Shape::Nop, Shape::Vertical},
        {5, 9, 7, Shape::Square, Shape::Not, Shape::Vertical},
        {5, 10, 7, Shape::Square, Shape::NotCopy, Shape::Vertical},
        {5, 11, 7, Shape::Square, Shape::NotMask, Shape::Vertical},
        {5, 12, 7, Shape::Square, Shape::NotMerge, Shape::Vertical},
        {5, 13, 7, Shape::Square, Shape::NotXor, Shape::Vertical},
        {5, 14, 7, Shape::Square, Shape::White, Shape::Vertical},
        {5, 15, 7, Shape::Square, Shape::Xor, Shape::Vertical},
        // Outside a list: that property stays as the previous case left it.
        {7, 16, 8, Shape::Square, Shape::Xor, Shape::Vertical},
        {-1, -1, -1, Shape::Square, Shape::Xor, Shape::Vertical},
    };
    for (const Case& c : cases) {
        // shape2 is read with a capital-S "Shape" key and Form15's border from "[Form15Shape]",
        // and both are checked against the same case. The "align=2" keeps the frame undocked.
        writeInterface(QStringLiteral("[shape2]\r\nvisible=true\r\nalign=2\r\nShape=%1\r\nmode=%2\r\nstyle=%3\r\n"
                                      "[Form15Shape]\r\nvisible=true\r\nshape=%1\r\nmode=%2\r\nstyle=%3\r\n")
                           .arg(c.shape)
                           .arg(c.mode)
                           .arg(c.style));
        // Every load runs on the same windows, so an out-of-range index shows the value the
        // previous row left behind.
        load();
        for (const Shape* shape :
             {static_cast<const Shape*>(Form3->Shapes[3]), static_cast<const Shape*>(Form15->Shape1)}) {
            const std::string name = shape->objectName().toStdString() + " case " + std::to_string(c.shape) + "/"
                                     + std::to_string(c.mode) + "/" + std::to_string(c.style);
            EXPECT_EQ(shape->shape(), c.kind) << name;
            EXPECT_EQ(shape->penMode(), c.penMode) << name;
            EXPECT_EQ(shape->brushStyle(), c.brush) << name;
        }
    }
}

TEST_F(LoaderFrames, FrameGeometryColoursAndDocking)
{
    createWindows();
    Form3->resize(640, 480);
    struct Case {
        int align;
        QRect geometry;
    };
    // The frame is 100 x 50 and the window 640 x 480. Align 4 docks it on top, 0 at the bottom (y
    // = 480 - 50 = 430), 1 on the left, 3 on the right (x = 640 - 100 = 540), and 2 keeps left 30
    // and top 20.
    const Case cases[] = {
        {2, QRect(30, 20, 100, 50)}, {4, QRect(0, 0, 640, 50)},    {0, QRect(0, 430, 640, 50)},
        {1, QRect(0, 0, 100, 480)},  {3, QRect(540, 0, 100, 480)},
    };
    for (const Case& c : cases) {
        writeInterface(QStringLiteral("[shape5]\r\nvisible=true\r\nheight=50\r\nwidth=100\r\ntop=20\r\nleft=30\r\n"
                                      "lcolor=255\r\nwcolor=65280\r\nsize=3\r\nalign=%1\r\n")
                           .arg(c.align));
        // Each case starts undocked rather than from the docking the previous case left.
        Form3->Shapes[6]->setAlign(Align::None);
        load();
        const Shape* frame = Form3->Shapes[6];
        EXPECT_EQ(frame->geometry(), c.geometry) << c.align;
        // "lcolor" sets the brush colour and "wcolor" the pen colour.
        EXPECT_EQ(frame->brushColor(), 255);
        EXPECT_EQ(frame->penColor(), 65280);
        EXPECT_EQ(frame->penWidth(), 3);
        EXPECT_TRUE(frame->visible());
    }
}

// The window borders are the only elements the loader hides: at the first run that removes the
// outline the window descriptions show, and at a re-load the border of an earlier interface.
TEST_F(LoaderFrames, BordersAreHiddenUnlessTheirSectionIsVisible)
{
    createWindows();
    // Before any load, the window description shows Form14's border.
    EXPECT_TRUE(Form14->Shape1->visible());
    writeInterface(
        "[form3shape]\r\nvisible=true\r\nlcolor=0\r\nwcolor=255\r\nsize=2\r\nstyle=1\r\nShape=2\r\n"
        "[form15shape]\r\nvisible=True\r\n");
    load();
    EXPECT_TRUE(Form3->Shapes[1]->visible());
    EXPECT_EQ(Form3->Shapes[1]->penColor(), 255);
    EXPECT_EQ(Form3->Shapes[1]->brushStyle(), Shape::Clear);
    EXPECT_FALSE(Form14->Shape1->visible());
    EXPECT_FALSE(Form15->Shape1->visible());

    // A re-load with "visible=false" hides the border the earlier interface showed.
    writeInterface("[form3shape]\r\nvisible=false\r\n");
    load();
    EXPECT_FALSE(Form3->Shapes[1]->visible());
}

}  // namespace
