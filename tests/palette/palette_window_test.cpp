#include "palette_fixture.h"

#include "forms/tform1.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "platform/hint_switch.h"
#include "support/screenshot.h"

#include <QCursor>

namespace {

using PaletteWindow = PaletteTest;

// The window as its description has it: the items in their group boxes with their captions,
// hints, hand cursors and the popup menu, the hidden controls and the timers.
TEST_F(PaletteWindow, ItemsStandWhereTheWindowDescriptionPutsThem)
{
    startPalette();
    EXPECT_EQ(Form7->caption(), "控件窗体");
    EXPECT_EQ(Form7->borderStyle(), Form::BorderNone);
    EXPECT_EQ(Form7->formStyle(), Form::StayOnTop);
    EXPECT_EQ(Form7->GroupBox1->caption(), "主控件：");
    EXPECT_EQ(Form7->GroupBox2->caption(), "装饰控件：");
    EXPECT_EQ(Form7->GroupBox1->geometry(), QRect(12, 8, 89, 329));
    EXPECT_EQ(Form7->GroupBox2->geometry(), QRect(12, 344, 89, 169));

    struct ItemCase {
        VclControl<QWidget>* item;
        QWidget* parent;
        QRect bounds;
        const char* hint;
    };
    const QList<ItemCase> addItems = {
        {Form7->SpeedButton1, Form7->GroupBox1, {8, 32, 75, 33}, "主按钮控件"},
        {Form7->SpeedButton2, Form7->GroupBox1, {8, 72, 75, 33}, "副按钮控件"},
        {Form7->Image2, Form7->GroupBox1, {18, 128, 58, 58}, "主图像控件"},
        {Form7->Image3, Form7->GroupBox1, {18, 192, 58, 58}, "副图像控件"},
        {Form7->Label2, Form7->GroupBox1, {28, 272, 39, 13}, "主标题控件"},
        {Form7->Label3, Form7->GroupBox1, {28, 296, 39, 13}, "副标题控件"},
        {Form7->Image1, Form7->GroupBox2, {22, 33, 48, 48}, "图像装饰控件"},
        {Form7->Image5, Form7->GroupBox2, {13, 96, 65, 41}, "框架装饰控件"},
    };
    for (const ItemCase& c : addItems) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        EXPECT_EQ(c.item->parentWidget(), c.parent);
        EXPECT_EQ(c.item->pos(), c.bounds.topLeft());
        // A title takes the height of its caption in the installed face.
        EXPECT_EQ(c.item->width(), c.bounds.width());
        if (!dynamic_cast<Label*>(c.item)) {
            EXPECT_EQ(c.item->height(), c.bounds.height());
        }
        EXPECT_EQ(c.item->hint(), c.hint);
        EXPECT_EQ(c.item->cursorId(), cursors::HandPoint);
        EXPECT_EQ(c.item->popupMenu(), Form7->PopupMenu1);
        EXPECT_TRUE(c.item->visible());
    }
    EXPECT_EQ(Form7->SpeedButton1->caption(), "主按钮");
    EXPECT_EQ(Form7->SpeedButton2->caption(), "副按钮");
    EXPECT_EQ(Form7->Label2->caption(), "主标题");
    EXPECT_EQ(Form7->Label3->caption(), "副标题");
    for (Image* picture : {Form7->Image1, Form7->Image2, Form7->Image3, Form7->Image5, Form7->Image4})
        EXPECT_FALSE(picture->picture().isNull()) << picture->objectName().toStdString();

    EXPECT_EQ(Form7->SpeedButton3->geometry(), QRect(72, 8, 13, 13));
    EXPECT_TRUE(Form7->SpeedButton3->flat());
    EXPECT_EQ(Form7->Image6->picture().size(), QSize(20, 13));
    EXPECT_EQ(Form7->Image7->picture().size(), QSize(13, 13));
    EXPECT_EQ(Form7->Image4->size(), QSize(80, 69));
    for (QWidget* hidden : std::initializer_list<QWidget*>{Form7->Image6, Form7->Image7, Form7->Label1, Form7->Button1})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(Form7->Button1->caption(), "窗口返回");
    EXPECT_EQ(Form7->Label1->caption(), "");

    EXPECT_EQ(Form7->N1->caption(), "删除");
    EXPECT_TRUE(Form7->N1->itemVisible());
    EXPECT_EQ(Form7->N2->caption(), "帮助");
    EXPECT_FALSE(Form7->N2->itemVisible());

    for (const auto& [timer, interval, on] :
         {std::tuple{Form7->Timer1, 1, false}, std::tuple{Form7->Timer2, 1, false},
          std::tuple{Form7->Timer3, 100, true}, std::tuple{Form7->Timer4, 100, false}}) {
        EXPECT_EQ(timer->interval(), interval) << timer->objectName().toStdString();
        EXPECT_EQ(timer->enabled(), on) << timer->objectName().toStdString();
    }

    Form7->showForm();
    EXPECT_FALSE(saveScreenshot(Form7, "palette_window").isEmpty());
}

// The designer's option "显示控件注释" switches the hints of the eight items.
TEST_F(PaletteWindow, ItemHintsFollowTheDesignersHintOption)
{
    startPalette();
    for (bool on : {false, true}) {
        Form6->N144->setChecked(on);
        Form3->Button10Click();
        for (QWidget* item :
             std::initializer_list<QWidget*>{Form7->SpeedButton1, Form7->SpeedButton2, Form7->Image2, Form7->Image3,
                                             Form7->Label2, Form7->Label3, Form7->Image1, Form7->Image5})
            EXPECT_EQ(showHint(item), on) << item->objectName().toStdString();
    }
}

// Each activation opens the palette's INI object on the program folder's working file again and
// fits the palette and its foot picture to the screen's height.
TEST_F(PaletteWindow, ActivationFitsTheScreenHeightAndReopensItsIniObject)
{
    startPalette();
    for (const auto& [screenHeight, pictureTop] :
         {std::pair{600, 499}, std::pair{768, 583}, std::pair{601, 500}, std::pair{603, 500}}) {
        shared().DialogIni.reset();
        shared().ScreenHeight = screenHeight;
        Form7->FormActivate();
        EXPECT_EQ(Form7->height(), screenHeight);
        EXPECT_EQ(Form7->Shape1->height(), screenHeight);
        EXPECT_EQ(Form7->Image4->top(), pictureTop) << screenHeight;
        ASSERT_TRUE(shared().DialogIni);
        EXPECT_EQ(shared().DialogIni->fileName(), folder.path() + "\\sys.dat");
    }
}

// Runs a timer's ticks until it stops, returning the lefts it gave the palette.
QList<int> ticksUntilOff(Timer* timer, int limit = 200)
{
    QList<int> lefts;
    while (timer->enabled() && lefts.size() < limit) {
        timer->fire();
        lefts.append(Form7->left());
    }
    return lefts;
}

TEST_F(PaletteWindow, SlidesInAndOutInTheStepsOfTheSystem)
{
    startPalette();
    Form7->showForm();
    Form7->SpeedButton3->setCaption(" ");
    for (bool windows9x : {false, true}) {
        SCOPED_TRACE(windows9x ? "Windows 9x" : "Windows");
        Form1->Edit3->setText(windows9x ? "Windows 98" : "");

        Form7->setLeft(-103);
        Form7->Timer1->setEnabled(true);
        const QList<int> in = ticksUntilOff(Form7->Timer1);
        if (windows9x)
            EXPECT_EQ(in, (QList<int>{-87, -71, -55, -39, -23, -7, -10}));
        else
            EXPECT_EQ(in, (QList<int>{-93, -83, -73, -63, -53, -43, -33, -23, -13, -3, -10}));

        Form7->Button1Click();
        EXPECT_FALSE(Form7->Timer1->enabled());
        const QList<int> out = ticksUntilOff(Form7->Timer2);
        EXPECT_EQ(out.size(), windows9x ? 13 : 94);
        EXPECT_EQ(out.value(out.size() - 2), windows9x ? -106 : -103);
        EXPECT_EQ(out.last(), -103);
    }
}

// A slide-in tick ends a slide-out; a pinned palette does not move, its slide-in timer keeps
// running and only ends slide-outs, its slide-out timer switches itself off.
TEST_F(PaletteWindow, PinnedPaletteStaysAndSlideInEndsASlideOut)
{
    startPalette();
    Form7->showForm();
    Form7->SpeedButton3->setCaption(" ");
    Form7->setLeft(-50);
    Form7->Timer2->setEnabled(true);
    Form7->Timer1->fire();
    EXPECT_FALSE(Form7->Timer2->enabled());

    Form7->SpeedButton3->setCaption("");
    Form7->setLeft(-50);
    Form7->Timer1->setEnabled(true);
    Form7->Timer2->setEnabled(true);
    Form7->Timer1->fire();
    EXPECT_EQ(Form7->left(), -50);
    EXPECT_TRUE(Form7->Timer1->enabled());
    EXPECT_FALSE(Form7->Timer2->enabled());
    Form7->Timer2->setEnabled(true);
    Form7->Timer2->fire();
    EXPECT_EQ(Form7->left(), -50);
    EXPECT_FALSE(Form7->Timer2->enabled());
}

// The watch starts the slide-out when the pointer is off the palette; a pointer on its right
// or bottom edge counts as inside. Each watch pauses for one tick of Timer4.
TEST_F(PaletteWindow, PointerWatchStartsTheSlideOutWhenThePointerLeaves)
{
    startPalette();
    Form7->showForm();
    Form7->SpeedButton3->setCaption(" ");
    Form7->moveTo(-10, 0);
    const QPoint corner(Form7->left() + Form7->width(), Form7->top() + Form7->height());
    for (const auto& [pointer, leaves] :
         {std::pair{QPoint(0, 10), false}, std::pair{corner, false}, std::pair{corner + QPoint(1, 0), true},
          std::pair{corner + QPoint(0, 1), true}}) {
        Form7->Timer2->setEnabled(false);
        QCursor::setPos(pointer);
        ASSERT_EQ(QCursor::pos(), pointer);
        Form7->Timer3->fire();
        EXPECT_EQ(Form7->Timer2->enabled(), leaves) << pointer.x() << "," << pointer.y();
        EXPECT_FALSE(Form7->Timer3->enabled());
        EXPECT_TRUE(Form7->Timer4->enabled());
        Form7->Timer4->fire();
        EXPECT_TRUE(Form7->Timer3->enabled());
        EXPECT_FALSE(Form7->Timer4->enabled());
    }

    // Pinned, the watch does nothing and keeps running.
    Form7->SpeedButton3->setCaption("");
    Form7->Timer2->setEnabled(false);
    QCursor::setPos(corner + QPoint(50, 0));
    Form7->Timer3->fire();
    EXPECT_FALSE(Form7->Timer2->enabled());
    EXPECT_TRUE(Form7->Timer3->enabled());

    // A hidden palette (a dialog is open) is not slid out.
    Form7->SpeedButton3->setCaption(" ");
    Form7->hideForm();
    Form7->Timer3->fire();
    EXPECT_FALSE(Form7->Timer2->enabled());
}

TEST_F(PaletteWindow, PinSwitchesCaptionAndGlyphWithoutMoving)
{
    startPalette();
    Form7->moveTo(-60, 0);
    Form7->SpeedButton3->click();
    EXPECT_EQ(Form7->SpeedButton3->caption(), " ");
    EXPECT_EQ(Form7->SpeedButton3->glyph().image(), Form7->Image6->picture().image());
    Form7->SpeedButton3->click();
    EXPECT_EQ(Form7->SpeedButton3->caption(), "");
    EXPECT_EQ(Form7->SpeedButton3->glyph().image(), Form7->Image7->picture().image());
    EXPECT_EQ(Form7->left(), -60);
}

// The pointer over the background or a group box slides the palette in; over an item it does
// not.
TEST_F(PaletteWindow, MouseMovesOverTheBackgroundSlideThePaletteIn)
{
    startPalette();
    Form7->showForm();
    for (QWidget* area : std::initializer_list<QWidget*>{Form7->Shape1, Form7->GroupBox1, Form7->GroupBox2}) {
        Form7->Timer1->setEnabled(false);
        sendMouse(area, QEvent::MouseMove, Qt::NoButton, QPoint(2, 40));
        EXPECT_TRUE(Form7->Timer1->enabled()) << area->objectName().toStdString();
    }
    Form7->Timer1->setEnabled(false);
    for (QWidget* item :
         std::initializer_list<QWidget*>{Form7->SpeedButton1, Form7->Image2, Form7->Label3, Form7->Image5})
        sendMouse(item, QEvent::MouseMove, Qt::NoButton);
    EXPECT_FALSE(Form7->Timer1->enabled());
}

// The foot picture also folds the designer's extra tool bars away and slides a docked designer
// up.
TEST_F(PaletteWindow, TheFootPictureSlidesThePaletteInAndADockedDesignerUp)
{
    startPalette();
    Form6->showForm();
    for (const auto& [designerTop, slidesUp] : {std::pair{-5, true}, std::pair{120, false}}) {
        Form6->moveTo(100, designerTop);
        Form6->ToolBar2->show();
        Form6->ToolBar3->show();
        Form6->Timer1->setEnabled(true);
        Form6->Timer2->setEnabled(false);
        Form7->Timer1->setEnabled(false);
        sendMouse(Form7->Image4, QEvent::MouseMove, Qt::NoButton);
        EXPECT_TRUE(Form7->Timer1->enabled());
        EXPECT_FALSE(Form6->ToolBar2->visible());
        EXPECT_FALSE(Form6->ToolBar3->visible());
        EXPECT_EQ(Form6->Timer1->enabled(), !slidesUp) << designerTop;
        EXPECT_EQ(Form6->Timer2->enabled(), slidesUp) << designerTop;
    }
}

TEST_F(PaletteWindow, ClosingThePaletteEndsTheProgram)
{
    startPalette();
    Form7->showForm();
    Form7->closeForm();
    EXPECT_EQ(startupWindowCloses, 1);
}

}  // namespace
