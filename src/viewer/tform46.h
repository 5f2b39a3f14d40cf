#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/timer.h"

#include <QHash>
#include <QStringList>

// The window "歌词显示条": the lyrics bar, a narrow strip that shows the lyric line of the
// playing position, centred on the screen above the viewer's control bar (at the top of the
// screen while the music settings window is open). It takes the keys and the wheel as the
// browser does.
class TForm46 : public Form {
public:
    TForm46();

    Shape* Shape1;    // the background
    Label* Label1;    // the lyric shown
    Button* Button1;  // hidden "歌词显示": the lyrics loader
    Timer* Timer1;    // the display step
    // The loaded lyrics, normalised, one entry a line (the system keeps them in a hidden memo).
    QStringList Memo1;

    void Button1Click();
    void Timer1Timer();
    void FormClose(CloseAction& action);
    // The wheel turns the browser's pictures (Tform27::FormMouseWheel).
    void FormMouseWheel(int delta);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeBar();

    // The first line of each time tag that Memo1 holds, by the tag's key: a display step finds
    // its line at once, however long the lyrics.
    QHash<int, int> tagLines_;
    // The position of the last display step in sixtieths of a second, -1 before the first step
    // of the lyrics loaded: a line whose time passed between two steps is still shown.
    qint64 lastTick_ = -1;
};

extern TForm46* Form46;
