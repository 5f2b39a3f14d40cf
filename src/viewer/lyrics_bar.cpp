// The lyrics bar: loading the lyrics of the current song (or the lyrics maker's text) and
// showing the line whose time tag the playing position reaches.
#include "forms/shared_variables.h"
#include "model/text_page.h"
#include "platform/core/rounding.h"
#include "viewer/browser_steps.h"
#include "viewer/lyrics_file.h"
#include "viewer/music_steps.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform38.h"
#include "viewer/tform45.h"
#include "viewer/tform46.h"

#include <QWheelEvent>

namespace {

constexpr int parkedTop = -88;
// How far back a late display step looks for the line of a time it passed: one second.
constexpr qint64 catchUpTicks = 60;

// The player whose position the lyrics follow: the lyrics maker's while it is open.
MediaPlayer* followedPlayer()
{
    return Form45->visible() ? Form45->MediaPlayer1 : Form37->MediaPlayer1;
}

}  // namespace

void HideLyricsBar()
{
    Form46->Timer1->setEnabled(false);
    Form46->hide();
    Form46->Label1->setCaption(QString());
}

void TForm46::Button1Click()
{
    SharedVariables& v = shared();
    const QStringList lines = v.LyricsSource == QLatin1String("try") ? editorTextLines(Form45->Memo1->text())
                                                                     : readTextFile(v.LyricsSource);
    Memo1 = NormaliseLyrics(lines);
    tagLines_ = LyricsTagLines(Memo1);
    v.LyricsLineCount = int(Memo1.size());
    lastTick_ = -1;
    if (v.LyricsLineCount > 0)
        Timer1->setEnabled(true);
}

void TForm46::Timer1Timer()
{
    if (shared().LyricsLineCount == 0) {
        Timer1->setEnabled(false);
        return;
    }
    // The line of the latest time reached since the last step: a step that comes late (the
    // desktop busy drawing a transition) still shows the line whose time it passed.
    const qint64 tick = LyricsTick(followedPlayer()->position());
    const qint64 earliest = lastTick_ >= 0 && tick > lastTick_ && tick - lastTick_ <= catchUpTicks ? lastTick_ + 1
                                                                                                   : tick;
    lastTick_ = tick;
    int line = -1;
    for (qint64 t = tick; t >= earliest && line < 0; --t)
        line = tagLines_.value(LyricsTickKey(t), -1);

    if (line >= 0 && line < Memo1.size()) {
        if (Form45->visible())
            Form45->ListBox1->setItemIndex(line);
        Label1->show();
        const QString lyric = LyricOfLine(Memo1[line]);
        Label1->setCaption(lyric);
        Shape1->setWidth(Label1->width() + 16);
        resize(Shape1->width(), Shape1->height());
        setLeft(roundHalfEven(shared().BrowserScreenWidth / 2.0 - width() / 2.0));
        if (!lyric.isEmpty()) {
            if (Form27->visible())
                setTop(Form38->top() - 30);
            if (Form37->visible())
                setTop(5);
            showOverBrowser(this);
        } else {
            hide();
            Label1->setCaption(QString());
        }
    }

    placeBar();
}

// Out of sight above the screen while neither the browser nor the settings window shows, above
// the control bar while the browser shows alone.
void TForm46::placeBar()
{
    if (!Form27->visible() && !Form37->visible())
        setTop(parkedTop);
    else if (!Form37->visible())
        setTop(Form38->top() - 30);
}

void TForm46::FormClose(CloseAction&)
{
    Timer1->setEnabled(false);
    Label1->hide();
    setTop(parkedTop);
}

void TForm46::FormMouseWheel(int delta)
{
    Form27->FormMouseWheel(delta);
}

void TForm46::wheelEvent(QWheelEvent* event)
{
    runGuarded([this, event] { FormMouseWheel(event->angleDelta().y()); });
    event->accept();
}
