/*
 * Builds the "图像浏览器" settings window at 482 by 539 with the music checkbox, the playlist and the
 * song timer. The playlist and the timer both start disabled, and no handlers are bound here.
 */
#include "forms/tform37.h"

TForm37* Form37 = nullptr;

TForm37::TForm37() : Form(QStringLiteral("Form37"), QStringLiteral("图像浏览器"))
{
    resize(482, 539);

    XP_CheckBox1 = new CheckBox(this);
    XP_CheckBox1->setObjectName(QStringLiteral("XP_CheckBox1"));
    XP_CheckBox1->setCaption(QStringLiteral("是否浏览图片时使用背景音乐"));
    XP_CheckBox1->setHint(QStringLiteral("选中后当浏览Jpg、Bmp图片的时候会自动播放音乐"));
    XP_CheckBox1->setGeometry(24, 150, 300, 20);

    FileListBox1 = new FileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // Filters the list to MP3, MIDI and WAV files, using a semicolon-separated mask with a
    // trailing semicolon.
    FileListBox1->setMask(QStringLiteral("*.mp3;*.mid;*.wav;"));
    FileListBox1->setGeometry(250, 210, 200, 220);
    // Starts unusable because the music switch starts unticked.
    FileListBox1->setEnabled(false);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Disabled at first; once enabled, it fires every 10 ms.
    Timer1->setEnabled(false);
    Timer1->setInterval(10);
}
