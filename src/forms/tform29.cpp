/*
 * Builds the borderless, black, always-on-top sprite window. It holds a hidden picture holder,
 * edit and button, six timers that start switched off, and two popup menus whose items and timers
 * call handlers defined elsewhere. The window and its picture holder share one set of mouse
 * handlers. paintEvent draws the holder's picture over the window's own painting.
 */
#include "forms/tform29.h"

#include <QPainter>

TForm29* Form29 = nullptr;

TForm29::TForm29() : Form(QStringLiteral("Form29"), QStringLiteral("框架"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setColor(0);  // black
    resize(309, 250);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoSize(true);
    Image1->hide();

    Edit1 = new Edit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    Button1 = new Button(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    Button1->events.onClick = [this] { Button1Click(); };

    // Makes one timer with the given name and interval, switched off. Its tick calls handler on
    // this window through the member pointer, and nothing runs until some handler enables it.
    auto timer = [this](const char* name, int interval, void (TForm29::*handler)()) {
        auto* t = new Timer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        t->setEnabled(false);
        t->onTimer = [this, handler] { (this->*handler)(); };
        return t;
    };
    Timer1 = timer("Timer1", 1, &TForm29::Timer1Timer);
    Timer2 = timer("Timer2", 100, &TForm29::Timer2Timer);
    Timer3 = timer("Timer3", 1, &TForm29::Timer3Timer);
    Timer4 = timer("Timer4", 100, &TForm29::Timer4Timer);
    Timer5 = timer("Timer5", 1, &TForm29::Timer5Timer);
    Timer6 = timer("Timer6", 30, &TForm29::Timer6Timer);

    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAutoPopup(false);
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("移动"));
    N1->setAutoCheck(true);
    N3 = PopupMenu1->addItem(QStringLiteral("N3"), QStringLiteral("一般设置"));
    N6 = PopupMenu1->addItem(QStringLiteral("N6"), QStringLiteral("删除"));
    PopupMenu2 = new PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N4 = PopupMenu2->addItem(QStringLiteral("N4"), QStringLiteral("加入图片"));
    setPopupMenu(PopupMenu1);
    Image1->setPopupMenu(PopupMenu1);

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    events.onMouseMove = [this](ShiftState s, int x, int y) { FormMouseMove(s, x, y); };
    events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseUp(b, s, x, y); };
    // Copies the handlers set just above, so a press on the picture acts like a press on the
    // window. The copy must come after those lines, or the holder would get whatever the events
    // held before.
    Image1->events = events;
    N3->onClick = [this] { N3Click(); };
    N4->onClick = [this] { N4Click(); };
    N6->onClick = [this] { N6Click(); };
}

void TForm29::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    // When no picture is loaded, the image is null and only the base painting remains. Otherwise
    // the picture is drawn at its own size from the top-left corner.
    const QImage picture = Image1->picture().image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}
