// The control palette as a window: its activation and close, sliding in and out at the left
// edge of the screen, the pointer watch of auto-hide and the pin.
#include "design/file_copy.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/rounding.h"

#include <QCursor>

namespace {

// Shown the palette stands at -10, slid out at -103: two columns of its 105 stay on screen.
constexpr int kShownLeft = -10;
constexpr int kHiddenLeft = -103;

// Windows 9x moved the palette in larger steps.
bool onWindows9x()
{
    return !Form1->Edit3->text().isEmpty();
}

// The auto-hide state is the pin button's caption: exactly one blank.
bool autoHide()
{
    return Form7->SpeedButton3->caption() == QLatin1String(" ");
}

}  // namespace

void TForm7::FormActivate()
{
    SharedVariables& v = shared();
    v.DialogIni = std::make_unique<IniFile>(workingInterfacePath());
    setHeight(v.ScreenHeight);
    Image4->setTop(roundHalfEven((height() - 488) / 2.0 + 488 - 45));
}

void TForm7::FormClose()
{
    Form1->closeForm();
}

void TForm7::Shape1MouseMove()
{
    Timer1->setEnabled(true);
}

void TForm7::Image4MouseMove()
{
    Form6->ToolBar3->hide();
    Form6->ToolBar2->hide();
    Timer1->setEnabled(true);
    if (Form6->visible() && Form6->top() < 20) {
        Form6->Timer1->setEnabled(false);
        Form6->Timer2->setEnabled(true);
    }
}

// A step can carry the palette past -10; the next tick puts it there exactly. A pinned palette
// does not move, but every tick still ends a slide-out.
void TForm7::Timer1Timer()
{
    if (autoHide()) {
        if (left() < kShownLeft) {
            setLeft(left() + (onWindows9x() ? 16 : 10));
        } else {
            Timer1->setEnabled(false);
            setLeft(kShownLeft);
        }
    }
    Timer2->setEnabled(false);
}

void TForm7::Timer2Timer()
{
    if (!autoHide()) {
        Timer2->setEnabled(false);
        return;
    }
    if (left() <= kHiddenLeft) {
        Timer2->setEnabled(false);
        setLeft(kHiddenLeft);
    } else {
        setLeft(left() - (onWindows9x() ? 8 : 1));
    }
}

// A pointer on the palette's right or bottom edge (left + width, top + height) still counts as
// inside.
void TForm7::Timer3Timer()
{
    if (!autoHide())
        return;
    QPoint p = QCursor::pos();
    if (p.x() < left() || p.x() > left() + width())
        Button1Click();
    p = QCursor::pos();
    if (p.y() < top() || p.y() > top() + height())
        Button1Click();
    Timer3->setEnabled(false);
    Timer4->setEnabled(true);
}

void TForm7::Timer4Timer()
{
    Timer4->setEnabled(false);
    Timer3->setEnabled(true);
}

void TForm7::Button1Click()
{
    if (visible()) {
        Timer1->setEnabled(false);
        Timer2->setEnabled(true);
    }
}

// The pin does not move the palette: one pinned half-way out stays there.
void TForm7::SpeedButton3Click()
{
    if (SpeedButton3->caption().isEmpty()) {
        SpeedButton3->setCaption(QStringLiteral(" "));
        SpeedButton3->setGlyph(Image6->picture());
    } else {
        SpeedButton3->setCaption(QString());
        SpeedButton3->setGlyph(Image7->picture());
    }
}
