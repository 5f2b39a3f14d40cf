// The main window's elements with mouse handling of their own (the frames, the title bar, the
// text box, the function, display and window-adjust pictures, the press of "formlabel"), their
// popup commands, the hover restore with its pointer watch and the sound gate.
#include "forms/tform3.h"

#include "platform/controls/media_player.h"
#include "platform/services.h"

namespace {

using Control = VclControl<QWidget>;

}  // namespace

void TForm3::bindSpecialElements()
{
    Button2->events.onClick = [this] { Button2Click(); };
    Timer4->onTimer = [this] { Timer4Timer(); };
    Timer5->onTimer = [this] { Timer5Timer(); };
    Button5->events.onClick = [this] { Button5Click(); };
    // The desktop may find out only while playing that a file holds no sound it can play.
    MediaPlayer1->onFailed = [this](const QString& message) { reportPlayerFailure(*MediaPlayer1, message); };

    // The window border starts blue, three pixels wide, masked over the background.
    Shapes[1]->setPenColor(0xFF0000);
    Shapes[1]->setPenWidth(3);
    Shapes[1]->setPenMode(Shape::Mask);
    for (int shape = 2; shape <= 6; ++shape) {
        Shapes[shape]->move(8, 328);
        Shape* frame = Shapes[shape];
        frame->events.onMouseDown = [this, shape](MouseButton b, ShiftState s, int x, int y) {
            ShapeMouseDown(shape, b, s, x, y);
        };
        frame->events.onMouseMove = [this, shape](ShiftState s, int x, int y) { ShapeMouseMove(shape, s, x, y); };
        frame->events.onMouseUp = [this, shape](MouseButton b, ShiftState s, int x, int y) {
            ShapeMouseUp(shape, b, s, x, y);
        };
        frame->events.onContextPopup = [this, shape](QPoint, bool& handled) {
            handled = true;
            ShapeContextPopup(shape);
        };
    }

    Image* titleBar = Images[38];
    titleBar->events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { Image38MouseDown(b, s, x, y); };
    titleBar->events.onMouseMove = [this](ShiftState s, int x, int y) { Image38MouseMove(s, x, y); };
    titleBar->events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { Image38MouseUp(b, s, x, y); };
    N46->onClick = [this] { N46Click(); };
    N47->onClick = [this] { N47Click(); };
    N48->onClick = [this] { N48Click(); };
    N49->onClick = [this] { N49Click(); };
    N50->onClick = [this] { N50Click(); };
    N51->onClick = [this] { N51Click(); };
    N53->onClick = [this] { N53Click(); };
    N55->onClick = [this] { N55Click(); };

    // The text box: read-only, "宋体" of height -13, at 88, 32 until a design places it. Its
    // text area takes the mouse and reports moves without a button too, for the selection.
    Memo1->setReadOnly(true);
    FontDef font = Memo1->font();
    font.name = QStringLiteral("宋体");
    font.height = -13;
    Memo1->setFont(font);
    Memo1->move(88, 32);
    Memo1->viewport()->setMouseTracking(true);
    // Its popup menus take the place of the edit control's own menu.
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { Memo1MouseDown(b, s, x, y); };
    Memo1->events.onMouseMove = [this](ShiftState s, int x, int y) { Memo1MouseMove(s, x, y); };
    Memo1->events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { Memo1MouseUp(b, s, x, y); };
    N63->onClick = [this] { N63Click(); };
    N64->onClick = [this] { N64Click(); };
    N66->onClick = [this] { N66Click(); };
    N67->onClick = [this] { N67Click(); };
    N70->onClick = [this] { N70Click(); };

    // The function pictures (45 .. 48, 50 .. 52, 55, 57), the display pictures (49, 53, 54, 56,
    // 58, 59) and the window-adjust pictures (60, 61).
    for (int image = 45; image <= 61; ++image) {
        Control* picture = Images[image];
        picture->events.onMouseDown = [this, image](MouseButton b, ShiftState s, int x, int y) {
            PictureMouseDown(image, b, s, x, y);
        };
        picture->events.onMouseMove = [this, image](ShiftState s, int x, int y) { PictureMouseMove(image, s, x, y); };
        picture->events.onMouseUp = [this, image](MouseButton b, ShiftState s, int x, int y) {
            PictureMouseUp(image, b, s, x, y);
        };
    }
    Labels[48]->events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        Label48MouseDown(b, s, x, y);
    };
}
