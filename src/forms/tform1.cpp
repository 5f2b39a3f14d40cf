/*
 * Builds the start-up window's controls, all hidden at first, and fills the numbered Images and
 * Timers tables. It wires each picture's mouse-up, the player's end and failure, and each timer to
 * the window's handlers, then runs FormCreate; the destructor runs FormDestroy. Only Timer1 starts
 * enabled, so the window's end is counting from creation while the splash steps wait to be
 * switched on.
 */
#include "forms/tform1.h"

#include "forms/tform1_splash.h"

#include "platform/controls/media_player.h"
#include "platform/services.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form(QStringLiteral("Form1"), QStringLiteral("启动窗体"))
{
    // Created black and borderless, off the screen, until the activation shapes it.
    setBorderStyle(BorderNone);
    setColor(0);
    setGeometry(-800, -800, 640, 480);

    auto makeEdit = [this](const char* name, const QString& text) {
        auto* edit = new Edit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setText(text);
        edit->hide();
        return edit;
    };
    Edit1 = makeEdit("Edit1", QStringLiteral("c:\\"));
    Edit2 = makeEdit("Edit2", QStringLiteral("\\sys.dat"));
    Edit3 = makeEdit("Edit3", QString());
    Edit4 = makeEdit("Edit4", QString());
    Edit5 = makeEdit("Edit5", QString());

    Memo1 = new Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Memo2 = new Memo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlign(Align::Client);
    Image1->setCenter(true);
    Image1->hide();
    // Images[1] and Image1 name the same control; the splash places below fill the other numbered
    // entries.
    Images[1] = Image1;
    // The splash's pictures are drawn when the splash is placed (placeSplash): a viewer start
    // never shows them.
    for (const SplashPlace& place : splashPlaces()) {
        auto* image = new Image(this);
        image->setObjectName(QStringLiteral("Image%1").arg(place.number));
        image->move(place.left, place.top);
        image->setTransparent(place.transparent);
        image->hide();
        Images[place.number] = image;
    }
    // This relies on splashPlaces including number 7. lower() puts that ground beneath its sibling
    // pictures so the other splash pictures show over it.
    Image7 = Images[7];
    Image7->lower();
    // The null check skips entries that neither Image1 nor splashPlaces filled, index 0 among
    // them.
    for (Image* image : Images) {
        if (image)
            image->events.onMouseUp = [this](MouseButton, ShiftState, int, int) { ImageMouseUp(); };
    }

    Panel1 = new Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QStringLiteral("视频文件无法正常播放，请重新设置。"));
    Panel1->setColor(0);
    Panel1->hide();

    WebBrowser1 = new WebView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->hide();

    MediaPlayer1 = new MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    MediaPlayer1->onNotify = [this] { MediaPlayer1Notify(); };
    MediaPlayer1->onFailed = [this](const QString& message) {
        // The video cannot be played here: the window shows its picture for its time instead.
        Panel1->hide();
        reportPlayerFailure(*MediaPlayer1, message);
    };

    auto makeTimer = [this](int number, int interval, bool enabled) {
        auto* timer = new Timer(this);
        timer->setObjectName(QStringLiteral("Timer%1").arg(number));
        // The timer stays disabled while its interval and handler are set; only the last step
        // applies the requested enabled state.
        timer->setEnabled(false);
        timer->setInterval(interval);
        Timers[number] = timer;
        if (number == 1)
            timer->onTimer = [this] { Timer1Timer(); };
        else
            timer->onTimer = [this, number] { SplashTimerTimer(number); };
        timer->setEnabled(enabled);
    };
    // Timer1 ticks after 5000 ms. Timer2 .. Timer7 tick every 300 ms, Timer8 every 1000 ms and
    // Timer9 .. Timer12 every 500 ms, all of them disabled until enabled elsewhere.
    makeTimer(1, 5000, true);
    for (int n = 2; n <= 7; ++n)
        makeTimer(n, 300, false);
    makeTimer(8, 1000, false);
    for (int n = 9; n <= 12; ++n)
        makeTimer(n, 500, false);
    Timer1 = Timers[1];

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction& action) { FormClose(action); };

    // FormCreate runs last, after every control and handler exists, so it can use any of them.
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}
