#pragma once

#include "model/section_reader.h"

#include <QString>

// The window sections of an interface file and the settings sections that the windows read,
// with the defaults of their readers. "align" is a word: "alnone", "alclient", "auto" ([form1],
// [form3], [form5]) or "auto1" and "auto2" ([form14], [form15]); an unknown word places nothing.
// Paths ("picline", "radioline", "webline", "pic0") are relative to the base folder.

// The keys of the window sections and the words of "align".
namespace windowkeys {
inline const QString align = QStringLiteral("align");
inline const QString top = QStringLiteral("top");
inline const QString left = QStringLiteral("left");
inline const QString height = QStringLiteral("height");
inline const QString width = QStringLiteral("width");
inline const QString color = QStringLiteral("color");
inline const QString proportional = QStringLiteral("proportional");
inline const QString picture = QStringLiteral("picture");
inline const QString picline = QStringLiteral("picline");
inline const QString visible = QStringLiteral("visible");
inline const QString radio = QStringLiteral("radio");
inline const QString radioline = QStringLiteral("radioline");
inline const QString webline = QStringLiteral("webline");
inline const QString timer1 = QStringLiteral("timer1");
inline const QString cango = QStringLiteral("cango");
inline const QString wecango = QStringLiteral("wecango");
inline const QString checked = QStringLiteral("checked");

inline const QString alnone = QStringLiteral("alnone");
inline const QString alclient = QStringLiteral("alclient");
inline const QString autoAlign = QStringLiteral("auto");
inline const QString auto1 = QStringLiteral("auto1");
inline const QString auto2 = QStringLiteral("auto2");
}  // namespace windowkeys

// [form1], the start-up window.
struct StartupWindowSection {
    bool visible = false;
    QString align;
    int top = 0;
    int left = 0;
    int height = 600;
    int width = 800;
    int color = 0;
    bool proportional = false;
    QString picline;
    QString radioline;
    QString webline;
    // Milliseconds the start-up window lasts in play mode; 0 for a "timer1" that holds no number.
    int timer1 = 3000;
    bool picture = true;   // "picture" "true" or missing: the start-up window shows a picture
    bool video = false;    // "radio" "true"
    bool webPage = false;  // "picture" and "radio" both present and "false"
};
StartupWindowSection readStartupWindowSection(const IniFile& ini);

// [form2], the backdrop.
struct BackdropSection {
    bool visible = false;
    QString align;
    int top = 0;
    int left = 0;
    int height = 600;
    int width = 800;
    int color = 0;
    bool proportional = false;
    QString picture;  // word: "true" shows "picline"
    QString picline;
};
BackdropSection readBackdropSection(const IniFile& ini);

// [form3], the main window.
struct MainWindowSection {
    QString align;
    int top = 60;
    int left = 80;
    int height = 480;
    int width = 640;
    int color = 0;
    bool proportional = false;
    QString picture;  // word: "true" shows "picline", "false" clears the background picture
    QString picline;
    bool cango = false;
    bool visible = false;  // stored by the window settings, applied by no window
    QString borderstyle;
};
MainWindowSection readMainWindowSection(const IniFile& ini);

// [form4], the sub window that no album shows; only the window settings dialog reads it.
struct SubWindowSection {
    QString align;
    int top = 0;
    int left = 0;
    int height = 600;
    int width = 800;
    int color = 0;
    bool visible = false;
    QString picture;
    QString picline;
};
SubWindowSection readSubWindowSection(const IniFile& ini);

// [form5], the end window.
struct EndWindowSection {
    bool visible = false;
    QString align;
    int top = 0;
    int left = 0;
    int height = 600;
    int width = 800;
    int color = 0;
    bool proportional = false;
    QString picline;  // shown whenever the file exists
    int timer1 = 0;   // milliseconds from showing the end window to the end of the program
};
EndWindowSection readEndWindowSection(const IniFile& ini);

// [form14], the about window, and [form15], the system-settings window. With "alnone", "top" and
// "left" are offsets from the main window's top-left corner.
struct AlbumWindowSection {
    QString align;
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int color = 0;
    bool proportional = false;
    QString picline;
    QString picture;  // [form15] only: word, "true" shows "picline", "false" clears the picture
    bool cango = false;
    bool wecango = false;
    bool checked = false;
};
AlbumWindowSection readAlbumWindowSection(const IniFile& ini, const QString& section);

// [forms], the screen resolution a played album asks for: "part" 0 no change, 1 640 x 480,
// 2 800 x 600, 3 1024 x 768; "hint" keeps the window settings from offering the dialog.
struct FullScreenSection {
    int part = 0;
    bool hint = false;
};
FullScreenSection readFullScreenSection(const IniFile& ini);
void writeFullScreenPart(IniFile& ini, int part);
void writeFullScreenHint(IniFile& ini, bool hint);

// [song], the background songs: "how" entries "song0" .. "song<how-1>" (keys of songs missing at
// the last confirmation are left out), "cyc" to start again after the last, "play" "yes" when
// the list is not empty.
struct SongListSection {
    int how = 0;
    bool cyc = false;  // as the main window reads it; the song list dialog shows true when missing
    QString play;      // "yes" or "no"; missing reads "no"
};
SongListSection readSongListSection(const IniFile& ini);
QString songKey(int index);

// [form22], the small browser's size.
struct MagnifierSection {
    int width = 138;
    int height = 150;
};
MagnifierSection readMagnifierSection(const IniFile& ini);

// [form25], the other settings.
struct OtherSettingsSection {
    bool gif = false;              // the main window paints double-buffered
    bool onTop = false;            // "checkbox1"
    bool trayIcon = false;         // "checkbox2"
    bool rememberSkin = true;      // "checkbox3", as the close reads it
    bool rememberPlace = false;    // "checkbox4"
    bool musicAtStart = false;     // "checkbox9"
    bool soundsAtStart = false;    // "checkbox6"
    bool linksAtStart = false;     // "checkbox7"
    bool activateAtStart = false;  // "checkbox8"
    int opacity = 255;             // "checkbox5": 255 and more are opaque
    int down = 0;                  // the start element: 0 none, 1-10 main buttons, 11-20 main images, 21-30 main titles
};
OtherSettingsSection readOtherSettingsSection(const IniFile& ini);
// Writes every key, in the order the other settings dialog writes them.
void writeOtherSettingsSection(IniFile& ini, const OtherSettingsSection& settings);
// Switches one start flag on, as the designer does when the design is given what the flag lets
// the album play: "开始时启动音乐" for a background song, "开始时启动提示音" for an element's
// sound. The other settings can switch it off again.
void switchMusicOnAtStart(IniFile& ini);
void switchSoundsOnAtStart(IniFile& ini);

// [form20], the window-adjust settings, as the main window applies them. "appear" and "appear2"
// are window-adjust items: 0 none, 1-5 the decoration images "pic1" .. "pic5", 6-10 the frames
// "shape1" .. "shape5".
struct WindowAdjustSection {
    bool right = false;
    int extent = 0;
    int appear = 0;
    bool move = true;
    bool down = false;
    int extent2 = 0;
    int appear2 = 0;
    bool move2 = true;
};
WindowAdjustSection readWindowAdjustSection(const IniFile& ini);

// [rimform] and [move]: the sprite window and its path. Waypoint k (1 .. records) is an offset
// from the main window's top-left corner with the picture shown on the way to it.
struct SpriteSection {
    QString visible;  // word; missing reads "false"
    bool go = false;  // the sprite window and the main window drag each other
    int records = 0;  // [move] "move"
    int mode = 0;     // 0 walk once, 1 jump back and walk again, 2 walk back and forth
    int time = 100;   // milliseconds per one-pixel step
    QString pic0;
    int startTop = 0;   // "move0.top"
    int startLeft = 0;  // "move0.left"
};
SpriteSection readSpriteSection(const IniFile& ini);

struct SpriteWaypoint {
    int top = 0;
    int left = 0;
    QString picture;
};
SpriteWaypoint readSpriteWaypoint(const IniFile& ini, int record);

// The keys of [move]: waypoint k's offset and picture (k 0 is the start position, whose picture
// is "pic0").
namespace spritekeys {
inline const QString rimform = QStringLiteral("rimform");
inline const QString move = QStringLiteral("move");
inline const QString go = QStringLiteral("go");
inline const QString mode = QStringLiteral("mode");
inline const QString time = QStringLiteral("time");
inline QString waypointTop(int k)
{
    return QStringLiteral("move%1.top").arg(k);
}
inline QString waypointLeft(int k)
{
    return QStringLiteral("move%1.left").arg(k);
}
inline QString picture(int k)
{
    return QStringLiteral("pic%1").arg(k);
}
// The start picture the designer's sprite tool and the sprite window's delete write.
inline const QString defaultPicture = QStringLiteral("\\DATA\\pic\\rimform.bmp");
}  // namespace spritekeys

// Removes the last record of the path: its three keys go and "move" counts one less. Nothing
// for a path without records.
void removeLastSpriteRecord(IniFile& ini);
