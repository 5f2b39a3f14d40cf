/*
 * Builds the browser's control bar: a borderless, always-on-top, semi-transparent strip 513 by 25
 * pixels that is kept out of the taskbar. Ten flat speed buttons are made from one table and
 * stored back into their member pointers, then each click is wired to its FlatSpeedButtonNClick
 * method. Key presses, downs and ups go to Form27's handlers, so the bar answers keys as the
 * browser does.
 */
#include "viewer/tform38.h"

#include "viewer/tform27.h"

TForm38* Form38 = nullptr;

TForm38::TForm38() : Form(QStringLiteral("Form38"), QStringLiteral("控制栏"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setShowInTaskbar(false);
    setAlphaBlendValue(180);
    resize(513, 25);

    struct Description {
        SpeedButton** button;
        const char* name;
        const char* caption;
        int left;
        int width;
    };
    // Listed left to right, not by member number. Each button starts one pixel before the previous
    // one ends (0 + 57 = 57, so the next is at 56), so neighbours share a border. The last ends at
    // 472 + 41 = 513, the bar's width.
    const std::array<Description, 10> buttons = {{
        {&FlatSpeedButton10, "FlatSpeedButton10", "最小化", 0, 57},
        {&FlatSpeedButton2, "FlatSpeedButton2", "缩小", 56, 57},
        {&FlatSpeedButton1, "FlatSpeedButton1", "放大", 112, 57},
        {&FlatSpeedButton3, "FlatSpeedButton3", "实际大小", 168, 73},
        {&FlatSpeedButton4, "FlatSpeedButton4", "最适合缩放", 240, 73},
        {&FlatSpeedButton5, "FlatSpeedButton5", "|<", 312, 41},
        {&FlatSpeedButton6, "FlatSpeedButton6", "<", 352, 41},
        {&FlatSpeedButton7, "FlatSpeedButton7", "|>", 392, 41},
        {&FlatSpeedButton8, "FlatSpeedButton8", ">", 432, 41},
        {&FlatSpeedButton9, "FlatSpeedButton9", ">|", 472, 41},
    }};
    // Every member pointer is written here, so this loop must run before the click wiring below
    // reads them.
    for (const Description& d : buttons) {
        auto* button = new SpeedButton(this);
        button->setObjectName(QLatin1String(d.name));
        button->setCaption(QString::fromUtf8(d.caption));
        button->setFlat(true);
        button->setBounds(d.left, 0, d.width, 25);
        *d.button = button;
    }

    // The browser's keyboard map, unchanged.
    onKeyPress = [](QChar& key) { Form27->FormKeyPress(key); };
    onKeyDown = [](int& key, ShiftState shift) { Form27->FormKeyDown(key, shift); };
    onKeyUp = [](int& key, ShiftState shift) { Form27->FormKeyUp(key, shift); };

    FlatSpeedButton1->events.onClick = [this] { FlatSpeedButton1Click(); };
    FlatSpeedButton2->events.onClick = [this] { FlatSpeedButton2Click(); };
    FlatSpeedButton3->events.onClick = [this] { FlatSpeedButton3Click(); };
    FlatSpeedButton4->events.onClick = [this] { FlatSpeedButton4Click(); };
    FlatSpeedButton5->events.onClick = [this] { FlatSpeedButton5Click(); };
    FlatSpeedButton6->events.onClick = [this] { FlatSpeedButton6Click(); };
    FlatSpeedButton7->events.onClick = [this] { FlatSpeedButton7Click(); };
    FlatSpeedButton8->events.onClick = [this] { FlatSpeedButton8Click(); };
    FlatSpeedButton9->events.onClick = [this] { FlatSpeedButton9Click(); };
    FlatSpeedButton10->events.onClick = [this] { FlatSpeedButton10Click(); };
}
