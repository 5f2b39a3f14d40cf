// The designer window itself: its activation, its frame, docking at the top edge of the screen
// with its sliding, the collapse of the extra tool bars, minimise and exit.
#include "design/file_copy.h"
#include "designer/interface_files.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "model/settings_key.h"
#include "platform/application_window.h"
#include "player/dialog_hints.h"

#include <QCursor>
#include <QPainter>

namespace {

// Windows 9x moved docked windows in larger steps.
bool onWindows9x()
{
    return !Form1->Edit3->text().isEmpty();
}

}  // namespace

void TForm6::FormActivate()
{
    if (!hintsDescribed_) {
        applyDescribedHintSwitches();
        hintsDescribed_ = true;
    }
    reopenCanvasIni(workingInterfacePath());
    const SettingsKey key;
    if (key.isOpen()) {
        N16->setChecked(key.flag(settingsvalue::Focus).value_or(true));
        N144->setChecked(key.flag(settingsvalue::Hint).value_or(true));
    }
    if (N144->checked())
        Form3->Button10Click();
}

void TForm6::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TForm6::FormMouseMove()
{
    if (visible() && top() < 20)
        Timer1->setEnabled(true);
}

void TForm6::ToolBar1MouseMove()
{
    FormMouseMove();
}

// The slides move the window only while it is disabled, which is while New clears the data
// folder.
void TForm6::Timer1Timer()
{
    if (enabled())
        return;
    if (top() < -5) {
        setTop(top() + (onWindows9x() ? 10 : 3));
        Timer2->setEnabled(false);
    } else {
        Timer1->setEnabled(false);
        setTop(-5);
    }
}

void TForm6::Timer2Timer()
{
    if (enabled())
        return;
    if (top() <= -63) {
        Timer2->setEnabled(false);
        setTop(-63);
    } else {
        setTop(top() - (onWindows9x() ? 10 : 1));
        Timer1->setEnabled(false);
    }
}

// The pointer on the right or bottom edge (left + width, top + height) still counts as inside.
void TForm6::Timer5Timer()
{
    QPoint p = QCursor::pos();
    if (p.x() < left() || p.x() > left() + width())
        Button3Click();
    p = QCursor::pos();
    if (p.y() < top() || p.y() > top() + height())
        Button3Click();
    Timer5->setEnabled(false);
    Timer6->setEnabled(true);
}

void TForm6::Timer6Timer()
{
    Timer6->setEnabled(false);
    Timer5->setEnabled(true);
}

void TForm6::Button3Click()
{
    if (!visible() && top() < 20) {
        Timer1->setEnabled(false);
        Timer2->setEnabled(true);
    }
    // The window sizes itself to what is left.
    ToolBar3->hide();
    ToolBar2->hide();
}

void TForm6::N29Click()
{
    if (top() == -5)
        setTop(-65);
    for (Form* window : std::initializer_list<Form*>{Form3, Form13, Form14, Form15}) {
        window->setFormStyle(StayOnTop);
        window->setFormStyle(Normal);
    }
    minimizeApplication();
}

void TForm6::N8Click()
{
    closeForm();
}

void TForm6::FormClose()
{
    Form1->closeForm();
}
