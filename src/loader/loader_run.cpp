/*
 * Holds one loader run: the ini file, the base folder, the mode, and three maps keyed by
 * pictureKey for decoded pictures, failed keys and jobs started by prefetch. picture() and glyph()
 * both go through decoded(). It serves a cached picture, refuses known failures and missing files,
 * or else decodes once and records a failure's message for reportSkippedFiles. picture() claims a
 * prefetched job under the same key, and the destructor withdraws jobs never claimed.
 */
#include "loader/loader_run.h"

#include "model/interface_mode.h"

#include "platform/bitmap_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/picture_format.h"
#include "platform/picture_job.h"
#include "platform/picture_reader.h"
#include "platform/services.h"

LoaderRun::LoaderRun(IniFile& ini, QString baseFolder) : ini_(ini), baseFolder_(std::move(baseFolder))
{
    // The mode and the [form25] "down" value are read once here, so later writes to the ini do not
    // change subElementsShown.
    play_ = playsInterface(ini_);
    down_ = ini_.readInteger(QStringLiteral("form25"), QStringLiteral("down"), 0);
}

LoaderRun::~LoaderRun()
{
    for (const std::shared_ptr<PictureJob>& job : std::as_const(pending_))
        job->withdraw();
}

bool LoaderRun::subElementsShown() const
{
    // Design mode always shows sub elements. Play mode shows them only when down is nonzero, so
    // play with down 0 hides them.
    return !play_ || down_ != 0;
}

bool LoaderRun::exists(const QString& stored) const
{
    return fileExists(baseFolder_ + stored);
}

std::optional<Picture> LoaderRun::decoded(const QString& key, const QString& stored,
                                          const std::function<Picture()>& decode)
{
    if (const auto it = pictures_.constFind(key); it != pictures_.constEnd())
        return *it;
    // A key that failed once is neither decoded again nor reported again.
    if (failed_.contains(key))
        return std::nullopt;
    // A missing file gives nullopt without being added to the skipped list.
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

QString LoaderRun::pictureKey(const QString& path, const PictureLayout& layout) const
{
    const QString native = nativePath(path);
    // A JPEG is decoded, and a drawing drawn, for the size it shows at.
    if (Picture::kindOfFile(path) != Picture::Jpeg && !isDrawingFormat(pictureFormatOfName(native).name))
        return native;
    return QStringLiteral("%1|%2x%3|%4%5%6")
        .arg(native)
        .arg(layout.box.width())
        .arg(layout.box.height())
        .arg(int(layout.autoSize))
        .arg(int(layout.stretch))
        .arg(int(layout.proportional));
}

void LoaderRun::prefetch(const QString& stored, const PictureLayout& layout)
{
    const QString path = baseFolder_ + stored;
    const QString key = pictureKey(path, layout);
    // Starts no job for a key that is already pending, decoded or failed, or for a file that does
    // not exist.
    if (pending_.contains(key) || pictures_.contains(key) || failed_.contains(key) || !exists(stored))
        return;
    auto job = std::make_shared<PictureJob>(path, layout);
    pending_.insert(key, job);
    job->start();
}

std::optional<Picture> LoaderRun::picture(const QString& stored, const PictureLayout& layout)
{
    const QString path = baseFolder_ + stored;
    const QString key = pictureKey(path, layout);
    return decoded(key, stored, [&] {
        // take() removes the job from pending_, so the destructor never withdraws a job whose
        // result was used. A PlatformError thrown here is handled by decoded like one from a
        // direct load.
        if (const std::shared_ptr<PictureJob> job = pending_.take(key))
            return job->take();
        return Picture::loadToShow(path, layout);
    });
}

std::optional<Picture> LoaderRun::glyph(const QString& stored)
{
    const QString path = baseFolder_ + stored;
    // The "glyph|" prefix keeps a glyph read as a bitmap from sharing a cache entry with the same
    // file loaded by picture().
    return decoded(QStringLiteral("glyph|") + nativePath(path), stored, [&] { return loadBitmapFile(path); });
}

void LoaderRun::skip(const QString& message)
{
    // A repeated message is kept once, so each failing file is listed once.
    if (!skipped_.contains(message))
        skipped_.append(message);
}

void LoaderRun::reportSkippedFiles() const
{
    if (skipped_.isEmpty())
        return;
    services().showMessage(QStringLiteral("以下文件无法读取，介面中用到它们的地方已跳过：\n")
                           + skipped_.join(QLatin1Char('\n')));
}
