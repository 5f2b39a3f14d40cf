// The image browser's keyboard map. The browser's companion bars run it too, so that the keys
// keep working while one of them has the focus.
#include "platform/controls/speed_button.h"
#include "viewer/browser_steps.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"

namespace {

constexpr int scrollStep = 6;
// How long after a scroll by an arrow key a press of that key still counts as the key held down
// (the keyboard repeats it), which stops at the edge rather than stepping on.
constexpr qint64 heldScrollMs = 400;

// Switches a timer on without restarting one that already runs (a held key repeats).
void enable(Timer* timer)
{
    if (!timer->enabled())
        timer->setEnabled(true);
}

// The music bar's button that a music key presses: "4" previous song, "6" next, "8" first,
// "2" last, "5" play or stop; nullptr for any other key.
const char* musicButtonFor(char16_t key)
{
    switch (key) {
    case u'4':
        return "FlatSpeedButton6";
    case u'6':
        return "FlatSpeedButton8";
    case u'8':
        return "FlatSpeedButton5";
    case u'2':
        return "FlatSpeedButton9";
    case u'5':
        return "FlatSpeedButton7";
    default:
        return nullptr;
    }
}

}  // namespace

// Characters are compared exactly: "b" is no "B", and the numeric pad gives the same digits as
// the main row. The groups are tried in order, and a key belongs to one group only.
void Tform27::FormKeyPress(QChar& key)
{
    const char16_t code = key.unicode();
    // The music keys press the music bar's buttons, in viewer mode with the music on, whether
    // or not a slideshow shows.
    if (const char* button = musicButtonFor(code)) {
        if (viewerMode() && Form37->XP_CheckBox1->isChecked()) {
            if (auto* pressed = Form39->findChild<SpeedButton*>(QLatin1String(button)))
                pressed->click();
        }
        return;
    }
    if (PicShow1->visible()) {
        switch (code) {
        case u'b':
            N14->click();
            return;
        case u'n':
            N15->click();
            return;
        case u'm':
            N16->click();
            return;
        case u'v':
            // Not remembered, unlike the menu item.
            N20->setChecked(!N20->checked());
            return;
        default:
            break;
        }
    } else {
        switch (code) {
        case u'0':
        case u'/':
            PopupMenu1AutoPopup = true;
            if (N8->checked())
                ShowActualSize();
            else
                ShowBestFit();
            return;
        case u'\\':
            N7Click();
            return;
        case u'=':
        case u'+':
            N5->click();
            return;
        case u'-':
            N6->click();
            return;
        case u' ':
            N1Click();
            return;
        case 8:
            N2Click();
            return;
        default:
            break;
        }
    }
    switch (code) {
    case 13:
        StopAutoPlay();
        if (PicShow1->visible())
            StopSlideshow(true);
        else
            StartSlideshow();
        return;
    case 27:
        N13Click();
        return;
    default:
        return;
    }
}

// The arrow keys scroll a picture that is larger than the window both ways, outside best fit;
// where there is nothing to scroll that way, the stepping keys step.
void Tform27::FormKeyDown(int& key, ShiftState)
{
    const bool scrolls = Image1->height() > height() && Image1->width() > width() && !N8->checked();
    bool room = false;
    switch (key) {
    case Qt::Key_Left:
        room = Image1->left() < 0;
        break;
    case Qt::Key_Right:
        room = Image1->left() + Image1->width() > width();
        break;
    case Qt::Key_Up:
        room = Image1->top() < 0;
        break;
    case Qt::Key_Down:
        room = Image1->top() + Image1->height() > height();
        break;
    default:
        break;
    }
    const bool held = key == scrollKey_ && scrollKeyTime_.isValid() && scrollKeyTime_.elapsed() < heldScrollMs;
    if (!scrolls || !(room || held)) {
        StepByKey(key);
        return;
    }
    scrollKey_ = key;
    scrollKeyTime_.start();
    switch (key) {
    case Qt::Key_Left:
        Timer2->setEnabled(false);
        enable(Timer5);
        Timer7->setEnabled(false);
        break;
    case Qt::Key_Right:
        Timer2->setEnabled(false);
        enable(Timer7);
        Timer5->setEnabled(false);
        break;
    case Qt::Key_Up:
        Timer2->setEnabled(false);
        enable(Timer6);
        Timer8->setEnabled(false);
        break;
    case Qt::Key_Down:
        Timer2->setEnabled(false);
        enable(Timer8);
        Timer6->setEnabled(false);
        break;
    default:
        break;
    }
}

void Tform27::FormKeyUp(int& key, ShiftState)
{
    if (!(Image1->height() > height() && Image1->width() > width() && !N8->checked()))
        return;
    Timer* scroll = nullptr;
    switch (key) {
    case Qt::Key_Left:
        scroll = Timer5;
        break;
    case Qt::Key_Up:
        scroll = Timer6;
        break;
    case Qt::Key_Right:
        scroll = Timer7;
        break;
    case Qt::Key_Down:
        scroll = Timer8;
        break;
    default:
        return;
    }
    scroll->setEnabled(false);
    enable(Timer2);
    if (key == scrollKey_)
        scrollKeyTime_.start();
}

bool Tform27::StepByKey(int key)
{
    if (PicShow1->visible())
        return false;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        N1Click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        N2Click();
        return true;
    case Qt::Key_Home:
        Form38->FlatSpeedButton5Click();
        return true;
    case Qt::Key_End:
        Form38->FlatSpeedButton9Click();
        return true;
    default:
        return false;
    }
}

// The left key reveals the picture's left part: the picture moves right until its left edge
// reaches the window's. The other three likewise.
void Tform27::Timer5Timer()
{
    if (Image1->left() < 0) {
        Image1->move(Image1->left() + scrollStep, Image1->top());
        DrawBrowserPicture();
        return;
    }
    Image1->move(0, Image1->top());
    Timer5->setEnabled(false);
    enable(Timer2);
}

void Tform27::Timer6Timer()
{
    if (Image1->top() < 0) {
        Image1->move(Image1->left(), Image1->top() + scrollStep);
        DrawBrowserPicture();
        return;
    }
    Image1->move(Image1->left(), 0);
    Timer6->setEnabled(false);
    enable(Timer2);
}

void Tform27::Timer7Timer()
{
    if (Image1->left() + Image1->width() > width()) {
        Image1->move(Image1->left() - scrollStep, Image1->top());
        DrawBrowserPicture();
        return;
    }
    Image1->move(width() - Image1->width(), Image1->top());
    Timer7->setEnabled(false);
    enable(Timer2);
}

void Tform27::Timer8Timer()
{
    if (Image1->top() + Image1->height() > height()) {
        Image1->move(Image1->left(), Image1->top() - scrollStep);
        DrawBrowserPicture();
        return;
    }
    Image1->move(Image1->left(), height() - Image1->height());
    Timer8->setEnabled(false);
    enable(Timer2);
}
