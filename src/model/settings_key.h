#pragma once

#include "platform/core/registry.h"

#include <QLatin1String>
#include <QString>

#include <optional>

// The per-user settings key "Control Panel\Desktop\Change": everything the program remembers
// between runs apart from the interface files. The names of its values and their defaults are
// kept here, for every window that reads or writes them.
namespace settingsvalue {
// The viewer's music: the music bar's play state (flag; absent counts as playing), the music
// folder (text, or "none"), the music switch (flag) and the current song's index (integer).
inline constexpr QLatin1String Play{"play"};
inline constexpr QLatin1String Song{"song"};
inline constexpr QLatin1String Song2{"song2"};
inline constexpr QLatin1String Svk2{"svk2"};
// The viewer's control bar (flag), random order, transition fit 0..2, clearing the previous
// picture, slideshow interval 0..7 and best fit (integers).
inline constexpr QLatin1String Comm{"comm"};
inline constexpr QLatin1String Random{"random"};
inline constexpr QLatin1String Picshow1{"picshow1"};
inline constexpr QLatin1String Picshow2{"picshow2"};
inline constexpr QLatin1String Picshow3{"picshow3"};
inline constexpr QLatin1String Picshowpic{"picshowpic"};
// The interface of a finished album in use: 0 "\sys.dat", 1..6 [shell] "skins1".."skins6".
inline constexpr QLatin1String Skins{"Skins"};
// The screen size to restore after the start-up changed the display mode.
inline constexpr QLatin1String PartWidth{"part.width"};
inline constexpr QLatin1String PartHeight{"part.height"};
// The designer's position and the palette's pin button caption (" " auto-hide, "" pinned).
inline constexpr QLatin1String Form6Top{"form6.top"};
inline constexpr QLatin1String Form6Left{"form6.left"};
inline constexpr QLatin1String Form7SpeedButton3{"form7.speedbutton3"};
// A played album's remembered main-window position.
inline constexpr QLatin1String Form3Left{"Form3.left"};
inline constexpr QLatin1String Form3Top{"Form3.Top"};
// The system-settings window's four switches at the last close: 1 = switched to "caption2".
inline constexpr QLatin1String Music{"music"};
inline constexpr QLatin1String Wav{"wav"};
inline constexpr QLatin1String Lines{"lines"};
inline constexpr QLatin1String Ende{"ende"};
// The designer's focus-frame colour and background colour (colour values) and its options
// "控件焦点提示" and "显示控件注释" (flags).
inline constexpr QLatin1String Color{"color"};
inline constexpr QLatin1String Color2{"color2"};
inline constexpr QLatin1String Focus{"focus"};
inline constexpr QLatin1String Hint{"hint"};
// The album name and the folder the last Finish built into (texts).
inline constexpr QLatin1String AlbumName{"album.name"};
inline constexpr QLatin1String AlbumFolder{"album.folder"};
}  // namespace settingsvalue

// Defaults of the values whose absence the readers give a number.
namespace settingsdefault {
inline constexpr int DesignerTop = 50;
inline constexpr int DesignerLeft = 188;
inline constexpr int SongIndex = -1;
// The designer docked at the top edge of the screen, and where a docked designer is stored.
inline constexpr int DockedDesignerTop = -5;
inline constexpr int StoredDockedDesignerTop = -63;
}  // namespace settingsdefault

// The settings key, opened with creation as every user of it opens it. When it cannot be opened
// every read finds nothing and every write is skipped, silently: the defaults apply. A value of
// the other type than the one asked for reads as absent.
class SettingsKey {
public:
    SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    bool isOpen() const { return open_; }

    bool exists(const QString& name) const;
    std::optional<int> integer(const QString& name) const;
    std::optional<bool> flag(const QString& name) const;  // a number, on when not 0
    std::optional<QString> text(const QString& name) const;

    // Each throws PlatformError when the store cannot be written.
    void writeInteger(const QString& name, int value);
    void writeFlag(const QString& name, bool value);
    void writeText(const QString& name, const QString& value);

private:
    Registry registry_;
    bool open_ = false;
};
