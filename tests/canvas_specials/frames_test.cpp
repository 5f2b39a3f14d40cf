/*
 * Tests for the mouse on the canvas frames and for the look dialog those frames open. Each test
 * places a frame on the main window with placeFrame and drives the shape handlers directly. It
 * then reads what was stored through key(), undoCopyTaken() and the focus frame. Shapes[i] answers
 * to the element "shape(i-1)", so index 2 is "shape1" and index 6 is "shape5". Shapes[1] is left
 * to the window's own border command.
 */
#include "specials_fixture.h"

#include "canvas/focus_frame.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform9.h"

namespace {

using Frames = CanvasSpecialsTest;

// Used where the test checks the element and keys named "shape3".
constexpr int kFrame3 = 4;  // frame 3 is Shape4

void placeFrame(int shape, QRect bounds)
{
    Shape* frame = Form3->Shapes[shape];
    // Bounds are given as x, y, width and height; a later drag is checked against the x and y
    // given here.
    frame->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    frame->show();
}

// A press at (10, 10) of the frame and a move to (25, 18) with the left button held.
void dragFrame(int shape)
{
    // The press and the move are 15 across and 8 down apart, so a frame or window that follows the
    // pointer shifts by exactly (15, 8).
    Form3->ShapeMouseDown(shape, MouseButton::Left, shift::Left, 10, 10);
    Form3->ShapeMouseMove(shape, shift::Left, 25, 18);
}

const FocusFrame* focusFrame()
{
    return Form3->findChild<FocusFrame*>();
}

TEST_F(Frames, DesignDragFollowsTheDialogsMovingSwitchAndTheReleaseStoresThePlace)
{
    startCanvas();
    Form6->N16->setChecked(true);
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        // Cleared each round so that undoCopyTaken() tells only about this round's release.
        forgetUndoCopy();
        placeFrame(kFrame3, {40, 50, 65, 65});
        Form9->CheckBox1->setChecked(moving);

        dragFrame(kFrame3);
        // With moving ticked the frame follows the drag: (40, 50) plus (15, 8) gives (55, 58).
        // Unticked, it stays where it was placed.
        const QPoint expected = moving ? QPoint(55, 58) : QPoint(40, 50);
        EXPECT_EQ(Form3->Shapes[kFrame3]->pos(), expected);
        EXPECT_EQ(shared().CurrentElement, QStringLiteral("shape3"));

        // The release writes top and left from where the frame stands, whether it moved or not.
        // The undo copy is taken only in the round where it moved.
        Form3->ShapeMouseUp(kFrame3, MouseButton::Left, shift::Left, 25, 18);
        EXPECT_EQ(key("shape3", "top"), QString::number(expected.y()));
        EXPECT_EQ(key("shape3", "left"), QString::number(expected.x()));
        EXPECT_EQ(undoCopyTaken(), moving);
        ASSERT_TRUE(focusFrame());
        EXPECT_TRUE(focusFrame()->isVisibleTo(Form3));
        // The focus frame takes the frame's new place and keeps its 65 by 65 size.
        EXPECT_EQ(focusFrame()->bounds(), QRect(expected, QSize(65, 65)));
    }
}

TEST_F(Frames, ReleaseWithThePaletteHiddenWritesNothing)
{
    startCanvas();
    placeFrame(2, {40, 50, 65, 65});
    // With this window hidden, the release stores no key and takes no undo copy, even though
    // moving is ticked.
    Form7->hide();
    Form9->CheckBox1->setChecked(true);
    dragFrame(2);
    Form3->ShapeMouseUp(2, MouseButton::Left, shift::Left, 25, 18);
    EXPECT_EQ(key("shape1", "top"), QStringLiteral("<none>"));
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(Frames, MovingOverAFrameArmsTheHoverSoundAndRestoresHoverLooks)
{
    startCanvas();
    placeFrame(6, {0, 0, 65, 65});
    shared().HoverSoundArmed = 0;
    // A shift state of 0 means no button is held, so this is a plain hover; it also makes this
    // frame the current element.
    Form3->ShapeMouseMove(6, 0, 5, 5);
    EXPECT_EQ(shared().HoverSoundArmed, 1);
    EXPECT_EQ(shared().HoverArmed.value(QStringLiteral("spicture1")), 1);
    EXPECT_EQ(shared().CurrentElement, QStringLiteral("shape5"));
}

TEST_F(Frames, PlayModeDragMovesOnlyTheWindowsThatAreSetToMove)
{
    const struct {
        const char* keys;
        bool main, sprite, about, system;
    } cases[] = {
        {"", false, false, false, false},
        {"[form3]\r\ncango=1\r\n", true, false, false, false},
        // The windows that follow the main window stay with a main window that stays.
        {"[rimform]\r\ngo=1\r\n[form14]\r\nwecango=1\r\n", false, false, false, false},
        {"[form3]\r\ncango=1\r\n[rimform]\r\ngo=1\r\n[form14]\r\nwecango=1\r\n", true, true, true, false},
        {"[form15]\r\nwecango=1\r\n[form3]\r\ncango=1\r\n", true, false, false, true},
    };
    startCanvas(QStringLiteral("[sys]\r\nkeep=true\r\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The previous case's sections are erased so that its keys cannot move windows in the next
        // case.
        for (const char* section : {"form3", "rimform", "form14", "form15"})
            ini().eraseSection(QLatin1String(section));
        writeKeys(QLatin1String(c.keys));
        placeFrame(2, {40, 50, 65, 65});
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->moveTo(100, 200);

        dragFrame(2);

        // In a played album the frame itself stays put. The drag moves only the windows whose keys
        // allow it, each by the same (15, 8).
        EXPECT_EQ(Form3->Shapes[2]->pos(), QPoint(40, 50));
        EXPECT_EQ(Form3->left(), c.main ? 115 : 100);
        EXPECT_EQ(Form3->top(), c.main ? 208 : 200);
        EXPECT_EQ(Form29->left(), c.sprite ? 115 : 100);
        EXPECT_EQ(Form14->left(), c.about ? 115 : 100);
        EXPECT_EQ(Form15->top(), c.system ? 208 : 200);

        // A right click opens nothing in a played album.
        shared().CurrentElement = QStringLiteral("shape1");
        // The current element is set to the dragged frame so that the popup is a real right click
        // on it, yet no dialog opens while playing.
        Form3->ShapeContextPopup(2);
        EXPECT_FALSE(Form9->visible());
    }
}

struct LookCase {
    Shape::Kind kind;
    Shape::PenMode mode;
    Shape::BrushStyle style;
    Align align;
    const char* shapeRow;
    const char* modeRow;
    const char* styleRow;
    const char* alignRow;
};

TEST_F(Frames, RightClickOpensTheDialogWithTheFramesLook)
{
    startCanvas();
    const LookCase cases[] = {
        {Shape::Rectangle, Shape::Mask, Shape::BDiagonal, Align::None, "Rectangle", "Mask", "BDiagonal", "None"},
        {Shape::Circle, Shape::NotMask, Shape::DiagCross, Align::Top, "Circle", "NotMask", "Diagcross", "Top"},
        {Shape::RoundSquare, Shape::NotMerge, Shape::Clear, Align::Left, "RoundSquare", "NotMerge", "Clear", "Left"},
        {Shape::Square, Shape::NotXor, Shape::Cross, Align::Bottom, "Square", "NotXor", "Cross", "Bottom"},
        {Shape::Ellipse, Shape::MergePenNot, Shape::Vertical, Align::Right, "Ellipse", "MergePenNot", "Vertical",
         "Right"},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.modeRow);
        Shape* frame = Form3->Shapes[3];
        placeFrame(3, {30, 40, 120, 90});
        frame->setShape(c.kind);
        frame->setPenMode(c.mode);
        frame->setBrushStyle(c.style);
        frame->setPenWidth(4);
        frame->setPenColor(0x112233);
        frame->setBrushColor(0x445566);
        frame->setAlign(c.align);
        // The hover makes this frame the current element. Without it the popup opens nothing, as
        // the border command test shows.
        Form3->ShapeMouseMove(3, 0, 1, 1);

        Form3->ShapeContextPopup(3);

        // The caption names the frame by its shape index, not by the "shape2" element name.
        EXPECT_EQ(Form9->caption(), QStringLiteral("Shape2"));
        EXPECT_EQ(Form9->ComboBox4->text(), QLatin1String(c.shapeRow));
        EXPECT_EQ(Form9->ComboBox3->text(), QLatin1String(c.modeRow));
        EXPECT_EQ(Form9->ComboBox2->text(), QLatin1String(c.styleRow));
        EXPECT_EQ(Form9->ComboBox1->text(), QLatin1String(c.alignRow));
        EXPECT_EQ(Form9->Edit5->text(), QStringLiteral("4"));
        EXPECT_EQ(Form9->Shape1->brushColor(), 0x445566);
        EXPECT_EQ(Form9->Shape2->brushColor(), 0x112233);
        // Edit1 to Edit4 show height, width, top and left, in that order.
        EXPECT_EQ(Form9->Edit1->text(), QString::number(frame->height()));
        EXPECT_EQ(Form9->Edit2->text(), QString::number(frame->width()));
        EXPECT_EQ(Form9->Edit3->text(), QString::number(frame->top()));
        EXPECT_EQ(Form9->Edit4->text(), QString::number(frame->left()));
        EXPECT_TRUE(Form9->visible());
        // While the dialog is open the main window is disabled and both designer windows are
        // hidden, but the sprite window stays enabled.
        EXPECT_FALSE(Form3->isEnabled());
        EXPECT_TRUE(Form29->isEnabled());
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form7->visible());

        // This button closes the dialog and gives back the main window and both designer windows.
        Form9->BitBtn2Click();
        EXPECT_FALSE(Form9->visible());
        EXPECT_TRUE(Form3->isEnabled());
        EXPECT_TRUE(Form6->visible());
        EXPECT_TRUE(Form7->visible());
    }
    // Only looking at a frame's look never takes an undo copy.
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(Frames, BorderCommandLocksThePlaceControlsUntilTheNextFrameRightClick)
{
    startCanvas();
    Form3->Shapes[1]->setPenWidth(3);
    // The window's border opens the same dialog, with the pen width and mode of Shapes[1]. Its
    // place controls stay disabled even after the dialog closes.
    Form3->N6Click();
    EXPECT_EQ(Form9->caption(), QStringLiteral("Form3Shape"));
    EXPECT_EQ(Form9->ComboBox3->text(), QStringLiteral("Mask"));
    EXPECT_EQ(Form9->Edit5->text(), QStringLiteral("3"));
    for (QWidget* control : std::initializer_list<QWidget*>{Form9->Edit1, Form9->Edit2, Form9->Edit3, Form9->Edit4,
                                                            Form9->ComboBox1, Form9->CheckBox1})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form29->isEnabled());
    Form9->closeForm();
    EXPECT_TRUE(Form29->isEnabled());

    // A right click that reaches a frame the mouse has not moved over opens nothing, but
    // frees the place controls all the same.
    placeFrame(2, {0, 0, 65, 65});
    shared().CurrentElement = QStringLiteral("spicture1");
    // The current element is not the frame, so no dialog opens. The place controls are freed
    // anyway, and the caption keeps the border's name.
    Form3->ShapeContextPopup(2);
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form9->Edit1->isEnabled());
    EXPECT_TRUE(Form9->CheckBox1->isEnabled());
    EXPECT_EQ(Form9->caption(), QStringLiteral("Form3Shape"));
}

TEST_F(Frames, ClosingTheDialogGivesBackTheDesignedWindow)
{
    startCanvas();
    const struct {
        const char* designed;
        bool main, about, system, palette;
    } cases[] = {
        {"2", true, false, false, true},
        {"4", false, false, true, false},
        {"5", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designed);
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->setEnabled(false);
        Form6->hide();
        Form7->hide();
        // This label selects which designed window gets back its enabling on close. "2" gives the
        // main and sprite windows plus the palette, "4" gives the system window and "5" gives the
        // about window.
        Form6->Label1->setCaption(QLatin1String(c.designed));
        Form9->showForm();
        Form9->closeForm();
        EXPECT_EQ(Form3->isEnabled(), c.main);
        EXPECT_EQ(Form29->isEnabled(), c.main);
        EXPECT_EQ(Form14->isEnabled(), c.about);
        EXPECT_EQ(Form15->isEnabled(), c.system);
        EXPECT_EQ(Form7->visible(), c.palette);
        EXPECT_TRUE(Form6->visible());
    }
}

TEST_F(Frames, SwatchesTakeTheColourPickedForThem)
{
    startCanvas();
    Form9->Shape1->setBrushColor(0x111111);
    Form9->Shape2->setBrushColor(0x222222);
    // The queued answers are used in order: the first pick returns green, and the second returns
    // nothing, as a cancelled picker would.
    services->queueColor(0x00FF00);
    services->queueColor(std::nullopt);
    Form9->Shape1->events.onMouseDown(MouseButton::Left, 0, 1, 1);
    // A right press still asks for a colour. The cancelled answer then leaves this swatch
    // unchanged.
    Form9->Shape2->events.onMouseDown(MouseButton::Right, 0, 1, 1);
    EXPECT_EQ(Form9->Shape1->brushColor(), 0x00FF00);
    EXPECT_EQ(Form9->Shape2->brushColor(), 0x222222);
    const auto picks = services->callsOf(QStringLiteral("pickColor"));
    ASSERT_EQ(picks.size(), 2);
    // Each picker call is given the swatch's current colour as its starting value.
    EXPECT_EQ(picks[0].args.value(0), QString::number(0x111111));
}

}  // namespace
