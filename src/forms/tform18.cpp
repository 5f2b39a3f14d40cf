/*
 * Builds the background-music dialog "背景音乐" and connects its controls to the form's handlers. The
 * visible parts are a song list, four command buttons beside it, a loop check box, and exit and
 * confirm buttons along the bottom. A hidden memo and a hidden edit, a media player, and two
 * disabled 1 ms timers are made with them. The list is a local ListBox subclass that calls its
 * press and key callbacks only after the base class has handled the event, so the handlers read
 * the newly chosen line. Play and delete start disabled.
 */
#include "forms/tform18.h"

#include "forms/form_parts.h"

#include <QKeyEvent>
#include <QMouseEvent>

TForm18* Form18 = nullptr;

using namespace formparts;

namespace {

// The list's press and key handlers run after the list has moved its selection, as the
// system's handlers of a list box see the line the press or the key chose.
class SongListBox : public ListBox {
public:
    using ListBox::ListBox;
    // Either callback may be left empty, and the override then skips it; the constructor sets both
    // through the subclass pointer.
    std::function<void()> onPressed;
    std::function<void()> onKeyDown;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base handler runs first so the selection has already moved when onPressed reads it.
        ListBox::mousePressEvent(event);
        if (onPressed)
            runGuarded(onPressed);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // As with the press, the key is handled by the base first, so arrow keys have changed the
        // selection before onKeyDown runs.
        ListBox::keyPressEvent(event);
        if (onKeyDown)
            runGuarded(onKeyDown);
    }
};

}  // namespace

TForm18::TForm18() : Form(QStringLiteral("Form18"), QStringLiteral("背景音乐"))
{
    describeXpDialog(this, QSize(420, 300), {.font = dialogFont()});

    // The subclass pointer is kept in list because the ListBox1 field has the base type, which
    // lacks onPressed and onKeyDown; the hooks are set through list at the end.
    auto* list = named(new SongListBox(this), QStringLiteral("ListBox1"));
    ListBox1 = list;
    ListBox1->setHint(QStringLiteral("音乐文件浏览框，可以浏览已加入的音乐文件。"));
    ListBox1->setBounds(10, 34, 300, 220);
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->hide();
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("插  入"), 324, 34);
    Button1->setHint(QStringLiteral("加入音乐"));
    Button3 = button(this, QStringLiteral("Button3"), QStringLiteral("播  放"), 324, 70);
    Button3->setHint(QStringLiteral("播放选中的音乐文件"));
    // Play and delete (below) stay disabled until the list has a selected line.
    Button3->setEnabled(false);
    Button4 = button(this, QStringLiteral("Button4"), QStringLiteral("全  清"), 324, 106);
    Button4->setHint(QStringLiteral("清空浏览框中的所有音乐文件"));
    Button2 = button(this, QStringLiteral("Button2"), QStringLiteral("删  除"), 324, 142);
    Button2->setHint(QStringLiteral("删除选中的音乐文件"));
    Button2->setEnabled(false);
    CheckBox1 = checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("循环"), QStringLiteral("循环播放音乐"), 10,
                         266, 80);
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("退  出"), 240, 264);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("确  定"), 324, 264);

    MediaPlayer1 = new MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->hide();
    // Builds each timer disabled with a 1 ms interval and binds it to a handler through a
    // pointer-to-member, so one helper serves both Timer1Timer and Timer2Timer.
    auto timer = [this](const char* name, void (TForm18::*handler)()) {
        auto* t = new Timer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(1);
        t->setEnabled(false);
        t->onTimer = [this, handler] { (this->*handler)(); };
        return t;
    };
    Timer1 = timer("Timer1", &TForm18::Timer1Timer);
    Timer2 = timer("Timer2", &TForm18::Timer2Timer);

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    Button3->events.onClick = [this] { Button3Click(); };
    Button4->events.onClick = [this] { Button4Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    // These two hooks go through list, not ListBox1, since only the subclass declares them.
    list->onPressed = [this] { ListBox1MouseDown(); };
    list->onKeyDown = [this] { ListBox1KeyDown(); };
}
