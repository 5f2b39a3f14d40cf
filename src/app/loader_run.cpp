/*
 * Holds one interface load: the ini, the base folder, the play mode and the form25 "down" value
 * read at construction, and the pictures decoded so far. Each lookup checks the decoded cache
 * first, then the keys that failed before, then that the file exists. A decode that throws marks
 * its key as failed and records its message once, and reportSkippedFiles shows every recorded
 * message together at the end of the load.
 */
#include "app/loader_run.h"

#include "model/interface_mode.h"

#include "platform/bitmap_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

LoaderRun::LoaderRun(IniFile& ini, QString baseFolder)
    : ini_(ini), baseFolder_(std::move(baseFolder))
{
    play_ = playsInterface(ini_);
    down_ = ini_.readInteger(QStringLiteral("form25"), QStringLiteral("down"), 0);
}

bool LoaderRun::subElementsShown() const
{
    // Sub-elements are shown in design mode, and in play mode only when "down" is not 0.
    return !play_ || down_ != 0;
}

bool LoaderRun::exists(const QString& stored) const
{
    return fileExists(baseFolder_ + stored);
}

std::optional<Picture> LoaderRun::decoded(const QString& key, const QString& stored, const std::function<Picture()>& decode)
{
    if (const auto it = pictures_.constFind(key); it != pictures_.constEnd())
        return *it;
    if (failed_.contains(key))
        return std::nullopt;
    // A missing file is not marked failed, so it is looked for again on the next request.
    if (!exists(stored))
        return std::nullopt;
    try {
        const Picture picture = decode();
        pictures_.insert(key, picture);
        return picture;
    } catch (const PlatformError& error) {
        failed_.insert(key, true);
        skip(error.message());
        return std::nullopt;
    }
}

std::optional<Picture> LoaderRun::picture(const QString& stored, QSize shownSize)
{
    const QString path = baseFolder_ + stored;
    const bool reduced = !shownSize.isEmpty() && Picture::kindOfFile(path) == Picture::Jpeg;
    // A reduced JPEG's key carries its size, such as "path|200x150", so the same file decoded
    // whole and decoded scaled are cached apart.
    const QString key = reduced ? QStringLiteral("%1|%2x%3").arg(nativePath(path)).arg(shownSize.width()).arg(shownSize.height())
                                : nativePath(path);
    return decoded(key, stored, [&] {
        if (reduced)
            return Picture(loadPictureScaled(path, shownSize), Picture::Jpeg);
        return Picture::load(path);
    });
}

std::optional<Picture> LoaderRun::glyph(const QString& stored)
{
    const QString path = baseFolder_ + stored;
    return decoded(QStringLiteral("glyph|") + nativePath(path), stored, [&] { return loadBitmapFile(path); });
}

void LoaderRun::skip(const QString& message)
{
    if (!skipped_.contains(message))
        skipped_.append(message);
}

void LoaderRun::reportSkippedFiles() const
{
    if (skipped_.isEmpty())
        return;
    services().showMessage(QStringLiteral("以下文件无法读取，介面中用到它们的地方已跳过：\n") + skipped_.join(QLatin1Char('\n')));
}
