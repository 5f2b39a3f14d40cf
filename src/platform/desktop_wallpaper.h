#pragma once

#include <QString>

#include <optional>

// The desktop's wallpaper, set through the desktop's own setting where the desktop is one whose
// setting is known: GNOME (and Unity, Budgie) and Cinnamon through gsettings, MATE through its
// gsettings schema, XFCE through xfconf-query, KDE Plasma through its shell's scripting call.
// The desktop is told by XDG_CURRENT_DESKTOP, and needs its tool on the PATH.

// A wallpaper as the desktop keeps it: the picture (a file URI or a path, as the desktop writes
// it) and the layout in the desktop's own terms. It is read only to be given back later.
struct DesktopWallpaper {
    QString picture;
    QString layout;

    bool operator==(const DesktopWallpaper&) const = default;
};

enum class WallpaperDesktop { Unknown, Gnome, Cinnamon, Mate, Xfce, Plasma };

// The desktop of this session whose wallpaper setting is known; Unknown for any other.
WallpaperDesktop wallpaperDesktop();

// The wallpaper the desktop shows now; nullopt when it cannot be read.
std::optional<DesktopWallpaper> readDesktopWallpaper(WallpaperDesktop desktop);
// Shows a picture file (a native path) centred or tiled; false when the desktop refused.
bool setDesktopWallpaperFile(WallpaperDesktop desktop, const QString& picture, bool tiled);
// Gives back a wallpaper read before; false when the desktop refused.
bool writeDesktopWallpaper(WallpaperDesktop desktop, const DesktopWallpaper& wallpaper);

// The folder of the program's own wallpaper file "change.bmp": the program's folder in the
// user's XDG data folder, made when missing.
QString wallpaperFolder();
