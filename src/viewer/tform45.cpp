/*
 * Builds the lyrics maker: a title label, a time readout, a lyrics memo with a same-sized list box
 * hidden over it, a column of six command buttons, its own media player and a stopped 1 ms timer.
 * Button clicks, list clicks, timer ticks, closing and player failures each go to their own
 * handler. Failures pass through reportPlayerFailure together with the player and the message.
 */
#include "viewer/tform45.h"

#include "forms/form_parts.h"
#include "platform/controls/media_player.h"
#include "platform/services.h"

TForm45* Form45 = nullptr;

using namespace formparts;

namespace {

// The command buttons, in one column right of the lyrics.
Button* commandButton(QWidget* parent, const QString& name, const QString& caption, int top)
{
    // A fixed column at x 482 with each button 112 by 30; callers step the tops from 100 to 260 by
    // 40, which leaves 10-pixel gaps between buttons.
    return button(parent, name, caption, 482, top, 112, 30);
}

}  // namespace

TForm45::TForm45() : Form(QStringLiteral("Form45"), QStringLiteral("歌词制作"))
{
    describeXpDialog(this, QSize(610, 391), {.stayOnTop = false});

    Label3 = named(new Label(this), QStringLiteral("Label3"));
    FontDef titleFont;
    titleFont.height = -15;
    Label3->setFont(titleFont);
    Label3->setShowAccelChar(false);
    Label3->setCaption(QStringLiteral("歌曲名称"));
    Label3->move(16, 36);
    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("当前时间："), 482, 38);
    // Placed 20 pixels below the 当前时间： caption, in the same column.
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("[00:00:00]"), 482, 58);

    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->setScrollBars(Memo::Both);
    Memo1->setWordWrap(false);
    Memo1->setBounds(16, 60, 450, 315);
    ListBox1 = named(new ListBox(this), QStringLiteral("ListBox1"));
    // Same bounds as the memo; the list starts hidden, so the memo shows until the list is shown
    // over it.
    ListBox1->setBounds(16, 60, 450, 315);
    ListBox1->hide();

    XP_Button1 = commandButton(this, QStringLiteral("XP_Button1"), QStringLiteral("开始制作"), 100);
    XP_Button5 = commandButton(this, QStringLiteral("XP_Button5"), QStringLiteral("暂  停"), 140);
    // Starts disabled, while the other commands start enabled.
    XP_Button5->setEnabled(false);
    XP_Button4 = commandButton(this, QStringLiteral("XP_Button4"), QStringLiteral("添加时间"), 180);
    XP_Button6 = commandButton(this, QStringLiteral("XP_Button6"), QStringLiteral("清除时间"), 220);
    XP_Button2 = commandButton(this, QStringLiteral("XP_Button2"), QStringLiteral("测  试"), 260);
    XP_Button3 = commandButton(this, QStringLiteral("XP_Button3"), QStringLiteral("保存当前歌词"), 345);

    MediaPlayer1 = new MediaPlayer(this);
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    // Built stopped with a 1 ms interval, so once enabled it ticks as often as the event loop
    // allows.
    Timer1->setInterval(1);

    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
    XP_Button2->events.onClick = [this] { XP_Button2Click(); };
    XP_Button3->events.onClick = [this] { XP_Button3Click(); };
    XP_Button4->events.onClick = [this] { XP_Button4Click(); };
    XP_Button5->events.onClick = [this] { XP_Button5Click(); };
    XP_Button6->events.onClick = [this] { XP_Button6Click(); };
    ListBox1->events.onClick = [this] { ListBox1Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    // A song the desktop cannot play is told, as a song that cannot be opened is.
    MediaPlayer1->onFailed = [this](const QString& message) { reportPlayerFailure(*MediaPlayer1, message); };
    onClose = [this](CloseAction& action) { FormClose(action); };
}
