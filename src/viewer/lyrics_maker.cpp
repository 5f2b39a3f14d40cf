// The lyrics maker: timing the lines of a lyric text while the song plays, testing the timed
// lines in the lyrics bar and saving them as the song's lyrics file.
#include "forms/shared_variables.h"
#include "model/text_page.h"
#include "platform/core/platform_error.h"
#include "viewer/lyrics_file.h"
#include "viewer/music_steps.h"
#include "viewer/tform37.h"
#include "viewer/tform45.h"
#include "viewer/tform46.h"

namespace {

const QString zeroTag = QStringLiteral("[00:00:00]");
const QString pauseCaption = QStringLiteral("暂  停");
const QString resumeCaption = QStringLiteral("播  放");
const QString testCaption = QStringLiteral("测  试");
const QString stopCaption = QStringLiteral("停  止");

QStringList textLines()
{
    return editorTextLines(Form45->Memo1->text());
}

// The buttons a test disables: all but the test button itself.
void enableRunButtons(bool on)
{
    for (Button* button :
         {Form45->XP_Button1, Form45->XP_Button3, Form45->XP_Button4, Form45->XP_Button5, Form45->XP_Button6})
        button->setEnabled(on);
}

// The current song played from its start on the maker's own player. The song is opened before
// anything else changes, so that one that cannot be opened leaves the maker as it was.
void playSongFromStart()
{
    Form45->MediaPlayer1->setFileName(musicFile(shared().SongFileName));
    Form45->MediaPlayer1->open();
    Form45->MediaPlayer1->play();
}

// The line list over the text box, holding the text's lines.
void showLineList()
{
    Form45->ListBox1->setItems(textLines());
    Form45->ListBox1->show();
}

QListWidgetItem* listLine(int index)
{
    QListWidgetItem* line = Form45->ListBox1->item(index);
    if (index < 0 || !line)
        throw PlatformError(QStringLiteral("列表索引越界 (%1)。").arg(index));
    return line;
}

}  // namespace

void TForm45::XP_Button1Click()
{
    playSongFromStart();
    showLineList();
    ListBox1->setItemIndex(0);
    shared().LyricsMakerLine = 0;
    Label2->setCaption(zeroTag);
    Timer1->setEnabled(true);
    XP_Button5->setEnabled(true);
    XP_Button5->setCaption(pauseCaption);
    XP_Button2->setCaption(stopCaption);
}

// The last refresh of the time is the tag that "添加时间" puts in front of the current line.
void TForm45::Timer1Timer()
{
    if (MediaPlayer1->mode() == MediaPlayer::Playing)
        Label2->setCaption(LyricsTag(MediaPlayer1->position()));
    else
        Timer1->setEnabled(false);
}

// Puts the time in front of the current line, before the tags it has, and moves on to the next
// line. Past the last line nothing more happens.
void TForm45::XP_Button4Click()
{
    int& current = shared().LyricsMakerLine;
    const int n = current;
    QStringList lines = textLines();
    if (n < 0 || n >= lines.size())
        return;
    lines[n] = Label2->caption() + lines[n];
    Memo1->setLines(lines);
    QListWidgetItem* line = ListBox1->item(n);
    if (!line)
        return;
    line->setText(Label2->caption() + line->text());
    current = n + 1;
    ListBox1->setItemIndex(current);
}

// During a run the current line loses its first tag; otherwise every line does.
void TForm45::XP_Button6Click()
{
    QStringList lines = textLines();
    if (XP_Button2->caption() == stopCaption) {
        const int n = shared().LyricsMakerLine;
        if (n < 0 || n >= lines.size())
            throw PlatformError(QStringLiteral("列表索引越界 (%1)。").arg(n));
        lines[n] = WithoutFirstTag(lines[n]);
        Memo1->setLines(lines);
        listLine(n)->setText(lines[n]);
        return;
    }
    for (QString& line : lines)
        line = WithoutFirstTag(line);
    Memo1->setLines(lines);
}

// A pause keeps the run going: the resume plays on from where the song stopped.
void TForm45::XP_Button5Click()
{
    if (MediaPlayer1->mode() == MediaPlayer::Playing) {
        XP_Button5->setCaption(resumeCaption);
        MediaPlayer1->pause();
        Timer1->setEnabled(false);
    } else if (XP_Button5->caption() == resumeCaption) {
        XP_Button5->setCaption(pauseCaption);
        MediaPlayer1->play();
        Timer1->setEnabled(true);
    }
}

// Ends the run in progress, or starts a test: the song from its start with the text's timed
// lines in the lyrics bar, the line list following them.
void TForm45::XP_Button2Click()
{
    if (XP_Button5->caption() == resumeCaption) {
        XP_Button5->setEnabled(false);
        XP_Button5->setCaption(pauseCaption);
    }
    if (XP_Button2->caption() != testCaption) {
        ListBox1->hide();
        XP_Button2->setCaption(testCaption);
        enableRunButtons(true);
        HideLyricsBar();
        if (MediaPlayer1->mode() == MediaPlayer::Playing)
            MediaPlayer1->stop();
        return;
    }
    playSongFromStart();
    showLineList();
    XP_Button2->setCaption(stopCaption);
    enableRunButtons(false);
    SharedVariables& v = shared();
    v.LyricsMakerLine = 0;
    Label2->setCaption(zeroTag);
    v.LyricsSource = QStringLiteral("try");
    Form46->Button1Click();
}

void TForm45::ListBox1Click()
{
    shared().LyricsMakerLine = ListBox1->itemIndex();
}

// The text replaces the song's lyrics file without asking.
void TForm45::XP_Button3Click()
{
    writeTextFile(lyricsFileOf(Label3->caption()), textLines());
}

// Unsaved changes stay in the text until the maker opens again.
void TForm45::FormClose(CloseAction&)
{
    ListBox1->hide();
    if (XP_Button2->caption() == stopCaption)
        XP_Button2Click();
    Timer1->setEnabled(false);
    Label2->setCaption(zeroTag);
    if (MediaPlayer1->mode() == MediaPlayer::Playing)
        MediaPlayer1->stop();
    XP_Button5->setEnabled(false);
    XP_Button5->setCaption(pauseCaption);
    HideLyricsBar();
    Form37->setEnabled(true);
}
