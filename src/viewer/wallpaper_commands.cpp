// The image browser's wallpaper commands: the shown picture as the desktop's wallpaper, centred
// or tiled, and the user's own wallpaper back. The user's wallpaper is read once per run, before
// the first change, and every restore gives that one back.
#include "forms/shared_variables.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/desktop_wallpaper.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/tform27.h"

#include <QFile>

namespace {

const QString wallpaperFileName = QStringLiteral("change.bmp");

// The wallpaper file as it was before a change the desktop refused.
void putBack(const QString& file, const QString& before, bool hadOne)
{
    QFile::remove(file);
    if (hadOne)
        QFile::rename(before, file);
}

void setWallpaper(Tform27* browser, bool tiled)
{
    const QImage image = browser->SavedPicture();
    if (browser->Edit1->text().isEmpty() && browser->Edit2->text().isEmpty()) {
        if (const std::optional<DesktopWallpaper> saved = services().desktopWallpaper()) {
            browser->Edit1->setText(saved->layout);
            browser->Edit2->setText(saved->picture);
        }
    }
    const QString file = wallpaperFolder() + QLatin1Char('/') + wallpaperFileName;
    // The wallpaper file a desktop may show now, set before, is put aside while the new one is
    // tried, and comes back when the desktop refuses it: a refusal leaves the folder as it was.
    const QString before = file + QStringLiteral(".before");
    const bool hadOne = QFile::exists(file);
    QFile::remove(before);
    if (hadOne && !QFile::rename(file, before))
        throw PlatformError(QStringLiteral("无法设置墙纸：无法替换墙纸文件“%1”。").arg(file));
    bool set = false;
    try {
        writeFileAtomic(file, bitmapFileBytes(image));
        set = services().setDesktopWallpaper(file, tiled);
    } catch (const PlatformError&) {
        putBack(file, before, hadOne);
        throw;
    }
    if (!set) {
        putBack(file, before, hadOne);
        services().showMessage(QStringLiteral("无法设置墙纸：本软件不能更改这个桌面的墙纸。"));
        return;
    }
    QFile::remove(before);
}

}  // namespace

void Tform27::N9Click()
{
    setWallpaper(this, false);
}

void Tform27::N22Click()
{
    setWallpaper(this, true);
}

void Tform27::N23Click()
{
    // Nothing was changed in this run: nothing to give back.
    if (Edit1->text().isEmpty() && Edit2->text().isEmpty())
        return;
    if (!services().restoreDesktopWallpaper({Edit2->text(), Edit1->text()}))
        services().showMessage(QStringLiteral("无法恢复墙纸：本软件不能更改这个桌面的墙纸。"));
}
