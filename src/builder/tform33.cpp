/*
 * Builds the progress window: an animation, two labels and the gauge are shown, and the rest of
 * the controls stay hidden. The seven timers are made disabled, each bound to its own handler, and
 * the pump drives them by calling tick(). A run needs the show handler's flag first; activation
 * then starts it.
 */
#include "builder/tform33.h"

#include "forms/form_parts.h"

TForm33* Form33 = nullptr;

using namespace formparts;

namespace {

Edit* hiddenEdit(QWidget* parent, const QString& name)
{
    auto* edit = named(new Edit(parent), name);
    edit->hide();
    return edit;
}

}  // namespace

TForm33::TForm33() : Form(QStringLiteral("Form33"), QStringLiteral("文件处理中..."))
{
    describeXpDialog(this, QSize(461, 203));

    Animate1 = named(new Animate(this), QStringLiteral("Animate1"));
    Animate1->setBounds(95, 32, 272, 60);
    Animate1->setActive(true);

    Label1 = named(new Label(this), QStringLiteral("Label1"));
    Label1->setAutoSize(false);
    Label1->setBounds(16, 100, 429, 18);
    Label1->setCaption(QStringLiteral("待处理文件..."));
    Label2 = named(new Label(this), QStringLiteral("Label2"));
    Label2->setAutoSize(false);
    Label2->setBounds(16, 122, 429, 18);
    Label2->setCaption(QStringLiteral("文件夹位置..."));

    FlatGauge1 = named(new ProgressBar(this), QStringLiteral("FlatGauge1"));
    FlatGauge1->setBounds(16, 152, 429, 22);
    FlatGauge1->setMax(100);
    FlatGauge1->setShowText(true);

    ProgressBar1 = named(new ProgressBar(this), QStringLiteral("ProgressBar1"));
    // updateGauge turns ProgressBar2's position over its max into the gauge's percent, so both
    // hidden bars start with a ceiling of 2780.
    ProgressBar1->setMax(2780);
    ProgressBar1->hide();
    ProgressBar2 = named(new ProgressBar(this), QStringLiteral("ProgressBar2"));
    ProgressBar2->setMax(2780);
    ProgressBar2->hide();

    Edit1 = hiddenEdit(this, QStringLiteral("Edit1"));
    Edit2 = hiddenEdit(this, QStringLiteral("Edit2"));
    Edit3 = hiddenEdit(this, QStringLiteral("Edit3"));
    Edit4 = hiddenEdit(this, QStringLiteral("Edit4"));
    Edit5 = hiddenEdit(this, QStringLiteral("Edit5"));
    // Any non-empty text arms Timer7's one rebuild of the CD album's data list; Timer7 clears it
    // once the list is made.
    Edit5->setText(QStringLiteral("vask"));

    Label3 = named(new Label(this), QStringLiteral("Label3"));
    // "0" means no walk waits for a hand-back: Timer3 reads Label4's code when it is not "0", else
    // Label3's.
    Label3->setCaption(QStringLiteral("0"));
    Label3->hide();
    Label4 = named(new Label(this), QStringLiteral("Label4"));
    Label4->setCaption(QStringLiteral("0"));
    Label4->hide();

    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->hide();
    FileListBox1 = named(new FileListBox(this), QStringLiteral("FileListBox1"));
    FileListBox1->setMask(QStringLiteral("*.txt"));
    FileListBox1->hide();

    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("复制"));
    Button1->hide();
    Button1->events.onClick = [this] { Button1Click(); };

    // The timers only hold the machine's state: they never fire by themselves, the pump runs the
    // enabled one.
    Timer* timers[7];
    // In timer order, so the loop's i gives TimerN the handler TimerNTimer; each lambda captures
    // its own pointer by value.
    void (TForm33::*handlers[7])() = {&TForm33::Timer1Timer, &TForm33::Timer2Timer, &TForm33::Timer3Timer,
                                      &TForm33::Timer4Timer, &TForm33::Timer5Timer, &TForm33::Timer6Timer,
                                      &TForm33::Timer7Timer};
    for (int i = 0; i < 7; ++i) {
        timers[i] = named(new Timer(this), QStringLiteral("Timer%1").arg(i + 1));
        timers[i]->setEnabled(false);
        timers[i]->setInterval(0);
        timers[i]->onTimer = [this, handler = handlers[i]] { (this->*handler)(); };
    }
    // othersIdle and the handlers reach the timers through these fields, so they must be set
    // before any step runs.
    Timer1 = timers[0];
    Timer2 = timers[1];
    Timer3 = timers[2];
    Timer4 = timers[3];
    Timer5 = timers[4];
    Timer6 = timers[5];
    Timer7 = timers[6];
    pump = new StepPump([this] { return tick(); }, this);

    onShow = [this] { runPending = true; };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
