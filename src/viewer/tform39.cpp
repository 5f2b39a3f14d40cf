/*
 * Builds the music bar: a borderless, always-on-top, semi-transparent 201 by 25 strip kept out of
 * the taskbar, with five flat buttons made from a table. Keys go to Form27's handlers. Each
 * button's click goes to its FlatSpeedButtonNClick method, which is wired only after the loop has
 * set the member pointers.
 */
#include "viewer/tform39.h"

#include "viewer/tform27.h"

#include <array>

TForm39* Form39 = nullptr;

TForm39::TForm39() : Form(QStringLiteral("Form39"), QStringLiteral("音乐控制条"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setShowInTaskbar(false);
    setAlphaBlendValue(180);
    resize(201, 25);

    struct Description {
        SpeedButton** button;
        const char* name;
        const char* caption;
    };
    const std::array<Description, 5> buttons = {{
        {&FlatSpeedButton5, "FlatSpeedButton5", "|<"},
        {&FlatSpeedButton6, "FlatSpeedButton6", "<"},
        {&FlatSpeedButton7, "FlatSpeedButton7", "|>"},
        {&FlatSpeedButton8, "FlatSpeedButton8", ">"},
        {&FlatSpeedButton9, "FlatSpeedButton9", ">|"},
    }};
    // Buttons are 41 wide but step by 40, so each overlaps its neighbour by one pixel: the lefts
    // are 0, 40, 80, 120 and 160, and the last ends at 201, the bar's width.
    int left = 0;
    for (const Description& d : buttons) {
        auto* button = new SpeedButton(this);
        button->setObjectName(QLatin1String(d.name));
        // The captions are plain ASCII, so Latin-1 reads them exactly.
        button->setCaption(QLatin1String(d.caption));
        button->setFlat(true);
        button->setBounds(left, 0, 41, 25);
        *d.button = button;
        left += 40;
    }

    // The browser's keyboard map, unchanged.
    onKeyPress = [](QChar& key) { Form27->FormKeyPress(key); };
    onKeyDown = [](int& key, ShiftState shift) { Form27->FormKeyDown(key, shift); };
    onKeyUp = [](int& key, ShiftState shift) { Form27->FormKeyUp(key, shift); };

    FlatSpeedButton5->events.onClick = [this] { FlatSpeedButton5Click(); };
    FlatSpeedButton6->events.onClick = [this] { FlatSpeedButton6Click(); };
    FlatSpeedButton7->events.onClick = [this] { FlatSpeedButton7Click(); };
    FlatSpeedButton8->events.onClick = [this] { FlatSpeedButton8Click(); };
    FlatSpeedButton9->events.onClick = [this] { FlatSpeedButton9Click(); };
}
