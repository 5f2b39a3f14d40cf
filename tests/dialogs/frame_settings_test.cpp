/*
 * Checks Form9, the dialog for frames and borders. Its caption aims it at a frame ("ShapeN",
 * reached through frame) or a border ("Form3Shape", "Form14Shape", "Form15Shape"). BitBtn3 writes
 * the fields into the target's section and applies them, BitBtn2 closes without writing, and
 * BitBtn1 resets the section and the look. openOn fills every field as the openers do, so each
 * test changes only what it tests. A frame is deleted by CurrentElement, and only while the next
 * higher frame is hidden.
 */
#include "dialogs_fixture.h"

#include "designer/palette_delete.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform9.h"

namespace {

using FrameSettings = DialogsTest;

Shape* frame(int k)
{
    // Frame k is Shapes[k + 1], since Shapes[1] is the main window's border.
    return Form3->Shapes[k + 1];
}

void showFrame(int k, QRect bounds)
{
    frame(k)->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    frame(k)->show();
}

// The dialog as its openers leave it for a target: the look, and for a frame the bounds.
void openOn(const QString& caption, const char* size = "2")
{
    Form9->setCaption(caption);
    // Shape1's colour becomes the brush colour and lcolor, and Shape2's the pen colour and wcolor.
    // They are written as the decimals 255 and 65280.
    Form9->Shape1->setBrushColor(0x0000FF);
    Form9->Shape2->setBrushColor(0x00FF00);
    Form9->Edit5->setText(QLatin1String(size));
    Form9->ComboBox4->setText(QStringLiteral("Square"));
    Form9->ComboBox3->setText(QStringLiteral("NotXor"));
    Form9->ComboBox2->setText(QStringLiteral("Cross"));
    Form9->ComboBox1->setText(QStringLiteral("Top"));
    // Edit1 to Edit4 hold height 30, width 200, top 40 and left 50.
    Form9->Edit1->setText(QStringLiteral("30"));
    Form9->Edit2->setText(QStringLiteral("200"));
    Form9->Edit3->setText(QStringLiteral("40"));
    Form9->Edit4->setText(QStringLiteral("50"));
    Form9->showForm();
}

TEST_F(FrameSettings, OkWritesAndAppliesTheFrameNamedByTheCaption)
{
    startDesign(QStringLiteral("[shape3]\r\nvisible=true\r\n"));
    showFrame(3, {10, 10, 65, 65});
    // Form3 is disabled so the check below shows OK's close gives it back.
    Form3->setEnabled(false);
    openOn(QStringLiteral("Shape3"));
    Form9->BitBtn3->click();

    // The chosen rows are stored by index: Square as 5, NotXor as 13, Cross as 2 and Top as 4.
    // visible keeps the true already in the section.
    const std::pair<const char*, const char*> keys[] = {
        {"height", "30"}, {"width", "200"}, {"top", "40"},  {"left", "50"}, {"lcolor", "255"}, {"wcolor", "65280"},
        {"size", "2"},    {"Shape", "5"},   {"mode", "13"}, {"style", "2"}, {"align", "4"},    {"visible", "true"},
    };
    for (const auto& [name, value] : keys)
        EXPECT_EQ(key("shape3", QLatin1String(name)), QLatin1String(value)) << name;
    Shape* shape = frame(3);
    EXPECT_EQ(shape->shape(), Shape::Square);
    EXPECT_EQ(shape->penMode(), Shape::NotXor);
    EXPECT_EQ(shape->brushStyle(), Shape::Cross);
    EXPECT_EQ(shape->brushColor(), 0x0000FF);
    EXPECT_EQ(shape->penColor(), 0x00FF00);
    EXPECT_EQ(shape->penWidth(), 2);
    // Docked along the top edge of the client area at its own height.
    EXPECT_EQ(shape->align(), Align::Top);
    // Top alignment keeps the height 30 but spans the client width from (0, 0), overriding top 40
    // and left 50.
    EXPECT_EQ(shape->geometry(), QRect(0, 0, Form3->width(), 30));
    EXPECT_TRUE(shape->visible());
    EXPECT_TRUE(undoCopyTaken());
    EXPECT_FALSE(Form9->visible());
    EXPECT_TRUE(Form3->isEnabled());
}

TEST_F(FrameSettings, EveryPenModeRowDrawsWithTheOperationItNames)
{
    startDesign();
    showFrame(1, {0, 0, 65, 65});
    const Shape::PenMode named[] = {
        Shape::Black,       Shape::Copy,        Shape::Mask,  Shape::MaskNotPen, Shape::MaskPenNot, Shape::Merge,
        Shape::MergeNotPen, Shape::MergePenNot, Shape::Nop,   Shape::Not,        Shape::NotCopy,    Shape::NotMask,
        Shape::NotMerge,    Shape::NotXor,      Shape::White, Shape::Xor,
    };
    for (int row = 0; row < 16; ++row) {
        SCOPED_TRACE(row);
        // openOn resets every field each round, so only the pen-mode row differs.
        openOn(QStringLiteral("Shape1"));
        Form9->ComboBox3->setItemIndex(row);
        Form9->BitBtn3Click();
        // The sixteen rows follow the alphabetical order of the mode names, from Black to Xor.
        EXPECT_EQ(frame(1)->penMode(), named[row]);
    }
}

TEST_F(FrameSettings, OkOnABorderWritesItsLookOnlyAndShowsIt)
{
    const struct {
        const char* caption;
        const char* section;
        Shape* (*border)();
    } cases[] = {
        {"Form3Shape", "form3shape", [] { return Form3->Shapes[1]; }},
        {"Form14Shape", "Form14Shape", [] { return Form14->Shape1; }},
        {"Form15Shape", "Form15Shape", [] { return Form15->Shape1; }},
    };
    startDesign();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Shape* border = c.border();
        // The border is hidden first so that OK showing it can be seen. The geometry taken here
        // must not change, because a border gets no bounds.
        border->hide();
        const QRect filled = border->geometry();
        openOn(QLatin1String(c.caption));
        Form9->BitBtn3->click();
        // A new section takes the name as OK writes it.
        EXPECT_TRUE(working().contains(QStringLiteral("[%1]").arg(QLatin1String(c.section))));
        EXPECT_EQ(ini().readSection(QLatin1String(c.section)),
                  QStringList({"visible", "lcolor", "wcolor", "size", "Shape", "mode", "style"}));
        EXPECT_TRUE(border->visible());
        EXPECT_EQ(border->geometry(), filled);
        EXPECT_EQ(border->shape(), Shape::Square);
        EXPECT_EQ(border->brushColor(), 0x0000FF);
    }
}

TEST_F(FrameSettings, NegativePenWidthsAndUnchosenRowsAreStoredAndLeaveTheLook)
{
    startDesign();
    showFrame(2, {10, 10, 65, 65});
    // The look is set first, so values that cannot apply are seen to leave it.
    frame(2)->setPenWidth(4);
    frame(2)->setShape(Shape::Ellipse);
    frame(2)->setBrushStyle(Shape::Vertical);
    openOn(QStringLiteral("Shape2"), "-2");
    // Index -1 is stored as -1 for Shape and align. The frame keeps its shape and brush style, and
    // align -1 comes out as None.
    Form9->ComboBox4->setItemIndex(-1);
    Form9->ComboBox2->setItemIndex(-1);
    Form9->ComboBox1->setItemIndex(-1);
    Form9->BitBtn3->click();
    EXPECT_EQ(key("shape2", "size"), "-2");
    EXPECT_EQ(key("shape2", "Shape"), "-1");
    EXPECT_EQ(key("shape2", "align"), "-1");
    EXPECT_EQ(frame(2)->penWidth(), 4);
    EXPECT_EQ(frame(2)->shape(), Shape::Ellipse);
    EXPECT_EQ(frame(2)->brushStyle(), Shape::Vertical);
    EXPECT_EQ(frame(2)->align(), Align::None);
    // Bounds still come from the fields: left 50, top 40, width 200, height 30.
    EXPECT_EQ(frame(2)->geometry(), QRect(50, 40, 200, 30));
}

TEST_F(FrameSettings, AFieldThatIsNoNumberEndsOkAtItsKey)
{
    startDesign();
    showFrame(4, {10, 10, 65, 65});
    openOn(QStringLiteral("Shape4"));
    Form9->Edit2->setText(QStringLiteral("2OO"));
    Form9->BitBtn3->click();
    // Height is written first, and the bad width stops OK there, so neither the frame nor the
    // dialog changes.
    EXPECT_EQ(ini().readSection(QStringLiteral("shape4")), QStringList({"height"}));
    EXPECT_EQ(frame(4)->geometry(), QRect(10, 10, 65, 65));
    EXPECT_TRUE(Form9->visible());

    Form3->Shapes[1]->hide();
    openOn(QStringLiteral("Form3Shape"), "x");
    Form9->BitBtn3->click();
    // The border's size "x" fails after visible, lcolor and wcolor are written, and the border
    // stays hidden. Each failure counts one error.
    EXPECT_EQ(ini().readSection(QStringLiteral("form3shape")), QStringList({"visible", "lcolor", "wcolor"}));
    EXPECT_FALSE(Form3->Shapes[1]->visible());
    EXPECT_EQ(services->errors().size(), 2);
}

TEST_F(FrameSettings, CancelWritesNothingAndTheCloseGivesBackTheDesignedWindow)
{
    startDesign();
    const struct {
        const char* designed;
        // The close handler depends on the caption of Form6's Label1. "2" gives back Form3, Form29
        // and Form7, "4" gives Form15, and "5" gives Form14. Form6 is always shown again.
        bool mainAndSprite, system, about;
    } cases[] = {
        {"2", true, false, false},
        {"4", false, true, false},
        {"5", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designed);
        Form6->Label1->setCaption(QLatin1String(c.designed));
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->setEnabled(false);
        Form6->hide();
        Form7->hide();
        openOn(QStringLiteral("Shape1"));
        const QString before = working();
        Form9->BitBtn2->click();
        EXPECT_EQ(working(), before);
        EXPECT_FALSE(undoCopyTaken());
        EXPECT_FALSE(Form9->visible());
        EXPECT_EQ(Form3->isEnabled(), c.mainAndSprite);
        EXPECT_EQ(Form29->isEnabled(), c.mainAndSprite);
        EXPECT_EQ(Form7->visible(), c.mainAndSprite);
        EXPECT_EQ(Form15->isEnabled(), c.system);
        EXPECT_EQ(Form14->isEnabled(), c.about);
        EXPECT_TRUE(Form6->visible());
    }
}

TEST_F(FrameSettings, TheSwatchesPickTheirOwnColourAndACancelKeepsIt)
{
    startDesign();
    Form9->Shape1->setBrushColor(0x010101);
    Form9->Shape2->setBrushColor(0x020202);
    services->queueColor(0xABCDEF);
    // Each swatch opens the colour dialog for itself. The picked colour goes only to Shape2, and
    // the cancel leaves Shape1 as it was.
    Form9->Shape2MouseDown();
    services->queueColor(std::nullopt);
    Form9->Shape1MouseDown();
    EXPECT_EQ(Form9->Shape1->brushColor(), 0x010101);
    EXPECT_EQ(Form9->Shape2->brushColor(), 0xABCDEF);
    // Picking a colour writes nothing to the file.
    EXPECT_FALSE(hasKey("shape1", "lcolor"));
}

// The reset keys of a deleted frame or border, in the order they are written.
const QStringList kResetKeys = {"lcolor", "wcolor", "size", "Shape", "mode", "style", "align", "visible"};

TEST_F(FrameSettings, FramesAreDeletedFromTheHighestNumberDown)
{
    startDesign(QStringLiteral("[shape3]\r\nvisible=true\r\ntop=10\r\nleft=20\r\nheight=30\r\nwidth=40\r\n"));
    for (int k = 1; k <= 5; ++k)
        showFrame(k, {20, 10, 40, 30});

    // Frame 3 waits while frame 4 is shown, and the undo copy of the change before stays.
    shared().CurrentElement = QStringLiteral("shape3");
    openOn(QStringLiteral("Shape3"));
    const QString before = working();
    // Frame 4 is still shown, so frame 3 is refused: one beep and message, no write, no undo copy,
    // and the dialog stays open.
    Form9->BitBtn1->click();
    EXPECT_EQ(working(), before);
    EXPECT_TRUE(frame(3)->visible());
    EXPECT_TRUE(Form9->visible());
    EXPECT_FALSE(undoCopyTaken());
    EXPECT_EQ(services->callsOf(QStringLiteral("beep")).size(), 1);
    EXPECT_EQ(services->messages(), QStringList({"请按顺序从大到小删除框架！\r\n先删除Shape5...才能删除Shape1"}));

    // Frame 5 goes whatever the others show.
    shared().CurrentElement = QStringLiteral("shape5");
    // The caption still names Shape3, yet frame 5 goes, so delete follows CurrentElement.
    Form9->BitBtn1->click();
    EXPECT_FALSE(frame(5)->visible());
    EXPECT_FALSE(Form9->visible());

    // Only the next higher frame counts: frame 3 goes once frame 4 is hidden, frame 5 or not.
    frame(4)->hide();
    frame(5)->show();
    frame(3)->setAlign(Align::Left);
    frame(3)->setPenWidth(6);
    frame(3)->setBrushStyle(Shape::Cross);
    shared().CurrentElement = QStringLiteral("shape3");
    Form9->BitBtn1->click();
    // The reset keys come after the keys the section had, and the bounds keys already there keep
    // their values.
    EXPECT_EQ(ini().readSection(QStringLiteral("shape3")),
              QStringList({"visible", "top", "left", "height", "width", "lcolor", "wcolor", "size", "Shape", "mode",
                           "style", "align"}));
    // 16777215 is 0xFFFFFF, the brush colour checked below.
    const std::pair<const char*, const char*> reset[] = {
        {"visible", "false"}, {"top", "10"},  {"height", "30"}, {"lcolor", "16777215"}, {"wcolor", "0"},
        {"size", "1"},        {"Shape", "2"}, {"mode", "1"},    {"style", "6"},         {"align", "2"},
    };
    for (const auto& [name, value] : reset)
        EXPECT_EQ(key("shape3", QLatin1String(name)), QLatin1String(value)) << name;
    Shape* deleted = frame(3);
    EXPECT_FALSE(deleted->visible());
    // align is stored as 2, yet the frame is left undocked with the default look, whatever it had
    // before.
    EXPECT_EQ(deleted->align(), Align::None);
    EXPECT_EQ(deleted->penWidth(), 1);
    EXPECT_EQ(deleted->brushStyle(), Shape::Solid);
    EXPECT_EQ(deleted->brushColor(), 0xFFFFFF);
    EXPECT_EQ(deleted->penColor(), 0);
    EXPECT_EQ(deleted->penMode(), Shape::Copy);
    EXPECT_EQ(deleted->shape(), Shape::Rectangle);
}

TEST_F(FrameSettings, DeletingABorderResetsItsSectionAndHidesIt)
{
    const struct {
        const char* caption;
        const char* section;
        Shape* (*border)();
    } cases[] = {
        {"Form3Shape", "form3shape", [] { return Form3->Shapes[1]; }},
        {"Form14Shape", "Form14shape", [] { return Form14->Shape1; }},
        {"Form15Shape", "form15shape", [] { return Form15->Shape1; }},
    };
    startDesign();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Shape* border = c.border();
        border->show();
        border->setPenWidth(7);
        openOn(QLatin1String(c.caption));
        Form9->BitBtn1->click();
        // Delete writes the names Form14shape and form15shape, unlike the names OK writes.
        EXPECT_TRUE(working().contains(QStringLiteral("[%1]").arg(QLatin1String(c.section))));
        EXPECT_EQ(ini().readSection(QLatin1String(c.section)), kResetKeys);
        EXPECT_EQ(key(QLatin1String(c.section), "visible"), "false");
        EXPECT_FALSE(border->visible());
        // A deleted border keeps a pen 3 wide and a clear brush, unlike a deleted frame.
        EXPECT_EQ(border->penWidth(), 3);
        EXPECT_EQ(border->brushStyle(), Shape::Clear);
        EXPECT_FALSE(Form9->visible());
    }
}

TEST_F(FrameSettings, DeleteWithTheDialogClosedActsOnTheCurrentFrameAndNeverOnAForgottenBorderCaption)
{
    startDesign();
    Form3->Shapes[1]->show();
    showFrame(5, {0, 0, 65, 65});
    // The dialog was last open on the main window's border and is closed now.
    Form9->setCaption(QStringLiteral("Form3Shape"));
    Form9->hide();

    shared().CurrentElement = QStringLiteral("button3");
    const QString before = working();
    // button3 is no frame, so a direct delete does nothing, and the stale border caption is never
    // used.
    Form9->BitBtn1Click();
    EXPECT_EQ(working(), before);
    EXPECT_TRUE(Form3->Shapes[1]->visible());
    EXPECT_FALSE(undoCopyTaken());

    Form3->setEnabled(false);
    Form6->hide();
    shared().CurrentElement = QStringLiteral("shape5");
    // The family delete commands reach frame 5 through CurrentElement, writing visible=false and
    // taking an undo copy.
    runFamilyDeleteCommands();
    EXPECT_FALSE(frame(5)->visible());
    EXPECT_EQ(key("shape5", "visible"), "false");
    EXPECT_TRUE(Form3->Shapes[1]->visible());
    EXPECT_TRUE(undoCopyTaken());
    // The close handler ran although the dialog was hidden.
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form6->visible());
}

}  // namespace
