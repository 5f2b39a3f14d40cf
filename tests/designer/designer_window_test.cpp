/*
 * Checks the designer's main window as built by the fixture's startDesigner: its caption, menu
 * captions and starting item states, the two options that activation ticks and stores through
 * SettingsKey, the colour dialogs, the slide timers, the pointer watch, minimise and exit. Each
 * test starts the designer first, then drives Form6 through clicks, direct handler calls and fired
 * timers, and reads back the window, other forms, the scripted services and the stored settings.
 */
#include "designer_fixture.h"

#include "designer/tform11.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "model/settings_key.h"
#include "platform/hint_switch.h"
#include "support/screenshot.h"

#include <QCursor>
#include <QLayout>
#include <QMenuBar>

namespace {

using DesignerWindow = DesignerTest;

// Separators are skipped and the order is kept, so each expected list holds only the visible
// captions in menu order; "1" to "5" in the tools list are literal captions.
QStringList captionsOf(const QList<QAction*>& actions)
{
    QStringList captions;
    for (QAction* action : actions) {
        if (!action->isSeparator())
            captions.append(action->text());
    }
    return captions;
}

TEST_F(DesignerWindow, MenusCarryTheSystemsCaptions)
{
    startDesigner();
    // The caption is compared as an exact string, so the two spaces are part of it.
    EXPECT_EQ(Form6->caption(), "Quellmark---MorphaluxXP  V3.05");
    EXPECT_EQ(captionsOf(Form6->MainMenu1->actions()),
              (QStringList{"文件", "操作", "工具", "运行", "窗体设置", "基本设置", "控件", "帮助", "最小化"}));
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("FileMenu")->menu()->actions()),
              (QStringList{"新建", "保存介面", "载入介面", "完成", "退 出"}));
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("OperationMenu")->menu()->actions()),
              (QStringList{"撤消上次操作", "恢复上次操作", "显示控件注释", "控件焦点提示", "焦点提示颜色", "背景颜色",
                           "快捷控件设置", "连接向导"}));
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("ToolsMenu")->menu()->actions()),
              (QStringList{"附件制作工具", "图像浏览设置", "图像格式转换", "1", "2", "3", "4", "5", "图像编辑工具",
                           "记事本", "计算器", "录音机"}));
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("WindowsMenu")->menu()->actions()),
              (QStringList{"启动窗体", "修饰窗体", "主窗体", "副窗体", "结束窗体", "系统设置窗体", "关于窗体"}));
    EXPECT_FALSE(Form6->N38->itemVisible());
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("SettingsMenu")->menu()->actions()),
              (QStringList{"背景音乐", "关联设置", "全屏设置", "其它设置"}));
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("HelpMenu")->menu()->actions()),
              (QStringList{"简易教程", "使用帮助", "关于..."}));
    EXPECT_EQ(captionsOf(Form6->MainMenu1->item("ControlsMenu")->menu()->actions()),
              (QStringList{"主控件", "装饰控件", "工具控件", "设置控件", "关于控件"}));
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    EXPECT_TRUE(Form6->ToolBar1->visible());
    EXPECT_FALSE(Form6->ToolBar2->visible());

    Form6->showForm();
    // A non-empty result is taken to mean that the shown window was captured.
    EXPECT_FALSE(saveScreenshot(Form6, "designer_window").isEmpty());
}

TEST_F(DesignerWindow, ActivationAtTheFirstStartTicksBothOptionsAndShowsHints)
{
    startDesigner();
    // A first start has no stored flags, so activation ticks both items and switches the hint on
    // for the governed controls.
    EXPECT_TRUE(Form6->N16->checked());
    EXPECT_TRUE(Form6->N144->checked());
    EXPECT_TRUE(showHint(Form11->Edit1));
    // The settings file is the working file in the test folder, joined with a backslash.
    EXPECT_EQ(shared().CanvasIni->fileName(), folder.path() + "\\sys.dat");
}

TEST_F(DesignerWindow, OptionsAreStoredAndReadBackAtTheNextActivation)
{
    startDesigner();
    // Each click flips its item and stores the new state; both flags read false afterwards.
    Form6->N16->click();
    Form6->N144->click();
    EXPECT_FALSE(Form6->N16->checked());
    EXPECT_FALSE(Form6->N144->checked());
    EXPECT_FALSE(showHint(Form11->Edit1));
    EXPECT_FALSE(showHint(Form3->SpeedButtons[1]));
    // Controls outside the list keep their hints.
    EXPECT_TRUE(showHint(Form3->Memo1));
    EXPECT_TRUE(showHint(Form11->BitBtn1));

    const SettingsKey key;
    EXPECT_EQ(key.flag(settingsvalue::Focus), false);
    EXPECT_EQ(key.flag(settingsvalue::Hint), false);

    // Ticking both items by hand means the unticked result can only come from the flags stored
    // above and read back by this activation.
    Form6->N16->setChecked(true);
    Form6->N144->setChecked(true);
    Form::resetActiveForm();
    Form6->FormActivate();
    EXPECT_FALSE(Form6->N16->checked());
    EXPECT_FALSE(Form6->N144->checked());
    // With the option off the activation switches nothing on.
    EXPECT_FALSE(showHint(Form11->Edit1));
}

// With the option stored as off, the governed controls keep the window descriptions' switch,
// which is off.
TEST_F(DesignerWindow, HintsStoredAsOffStayOffAtTheNextStart)
{
    SettingsKey().writeFlag(settingsvalue::Hint, false);
    startDesigner();
    EXPECT_FALSE(Form6->N144->checked());
    EXPECT_FALSE(showHint(Form11->Edit1));
    EXPECT_TRUE(showHint(Form11->BitBtn1));
}

TEST_F(DesignerWindow, ColourDialogsChangeTheColourOnlyOnOk)
{
    startDesigner();
    const int frameColour = Form6->Memo1->color();
    // No colour is queued, so both dialogs count as cancelled: no colour changes and no key is
    // written.
    Form6->N33->click();
    Form6->N149->click();
    EXPECT_EQ(Form6->Memo1->color(), frameColour);
    EXPECT_FALSE(SettingsKey().exists(settingsvalue::Color));
    EXPECT_FALSE(SettingsKey().exists(settingsvalue::Color2));
    // The first dialog is opened with the value shown here as its first argument.
    EXPECT_EQ(services->callsOf("pickColor").value(0).args.value(0), QString::number(0xFFFF00));

    services->queueColor(0x0000FF);
    Form6->N33->click();
    // One colour is queued before each click, so the first dialog takes 0x0000FF and the second
    // takes 0x123456.
    services->queueColor(0x123456);
    Form6->N149->click();
    EXPECT_EQ(Form6->Memo1->color(), 0x0000FF);
    EXPECT_EQ(Form6->Label1->color(), 0x123456);
    // The second dialog colours both Label1 and Form2.
    EXPECT_EQ(Form2->color(), 0x123456);
    EXPECT_EQ(SettingsKey().integer(settingsvalue::Color), 0x0000FF);
    EXPECT_EQ(SettingsKey().integer(settingsvalue::Color2), 0x123456);
}

// The slides move the docked window only while it is disabled, which is while New clears.
TEST_F(DesignerWindow, SlidesMoveTheDockedWindowOnlyWhileItIsDisabled)
{
    startDesigner();
    Form6->moveTo(100, -63);
    // The window is still enabled, so Timer1 leaves it where it is.
    Form6->Timer1->fire();
    EXPECT_EQ(Form6->top(), -63);

    Form6->setEnabled(false);
    Form6->Timer2->setEnabled(true);
    Form6->Timer1->fire();
    // Once disabled, one Timer1 tick moves it 3 pixels down, from -63 to -60, and turns Timer2 off
    // so the two slides never run together.
    EXPECT_EQ(Form6->top(), -60);
    EXPECT_FALSE(Form6->Timer2->enabled());
    // The loop is capped so that a slide which never reaches -5 fails the check instead of
    // hanging.
    for (int tick = 0; tick < 20 && Form6->top() != -5; ++tick)
        Form6->Timer1->fire();
    EXPECT_EQ(Form6->top(), -5);
    Form6->Timer1->setEnabled(true);
    Form6->Timer1->fire();
    // At -5 the next Timer1 tick stops that timer.
    EXPECT_FALSE(Form6->Timer1->enabled());

    Form6->Timer1->setEnabled(true);
    Form6->Timer2->setEnabled(true);
    Form6->Timer2->fire();
    // A Timer2 tick moves the window 1 pixel up and stops Timer1.
    EXPECT_EQ(Form6->top(), -6);
    EXPECT_FALSE(Form6->Timer1->enabled());
    for (int tick = 0; tick < 100 && Form6->Timer2->enabled(); ++tick)
        Form6->Timer2->fire();
    // Timer2 carries the window back to -63 and then turns itself off.
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_FALSE(Form6->Timer2->enabled());
}

TEST_F(DesignerWindow, MouseOverTheDockedWindowArmsTheSlideDown)
{
    startDesigner();
    Form6->showForm();
    Form6->moveTo(100, 30);
    // At top 30 the window is not docked, so the move arms nothing.
    Form6->FormMouseMove();
    EXPECT_FALSE(Form6->Timer1->enabled());
    Form6->moveTo(100, -63);
    Form6->ToolBar1MouseMove();
    EXPECT_TRUE(Form6->Timer1->enabled());
}

// The pointer on the right or bottom edge still counts as inside; one pixel further collapses
// the extra tool bars.
TEST_F(DesignerWindow, PointerWatchCollapsesTheExtraToolBarsWhenThePointerLeaves)
{
    startDesigner();
    Form6->showForm();
    Form6->moveTo(100, 120);
    for (const auto& [beyond, collapses] :
         {std::pair{QPoint(0, 0), false}, std::pair{QPoint(1, 0), true}, std::pair{QPoint(0, 1), true}}) {
        Form6->ToolBar2->show();
        Form6->ToolBar3->show();
        // The layout is activated so that the width and height include the tool bars just shown
        // before the pointer is placed.
        Form6->layout()->activate();
        const QPoint pointer = QPoint(Form6->left() + Form6->width(), Form6->top() + Form6->height()) + beyond;
        QCursor::setPos(pointer);
        // This stops the case if the pointer could not be moved, since every later check depends
        // on where it is.
        ASSERT_EQ(QCursor::pos(), pointer);
        Form6->Timer5->fire();
        EXPECT_EQ(Form6->ToolBar2->visible(), !collapses);
        EXPECT_EQ(Form6->ToolBar3->visible(), !collapses);
        // Each Timer5 tick hands over to Timer6, and Timer6 turns Timer5 back on, so the watch
        // keeps running.
        EXPECT_FALSE(Form6->Timer5->enabled());
        EXPECT_TRUE(Form6->Timer6->enabled());
        Form6->Timer6->fire();
        EXPECT_TRUE(Form6->Timer5->enabled());
    }
}

TEST_F(DesignerWindow, MinimiseMovesADockedWindowFurtherUp)
{
    startDesigner();
    Form6->moveTo(100, -5);
    Form6->N29->click();
    // From -5 the window moves up 60 pixels, to -65.
    EXPECT_EQ(Form6->top(), -65);
}

TEST_F(DesignerWindow, ExitClosesTheProgram)
{
    startDesigner();
    Form6->showForm();
    Form6->N8->click();
    EXPECT_FALSE(Form6->visible());
    // Exit hides this window and closes the startup window exactly once.
    EXPECT_EQ(startupWindowCloses, 1);
}

}  // namespace
