#include "loader/loader_run.h"

#include "model/interface_mode.h"

#include "platform/bitmap_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/picture_format.h"
#include "platform/picture_reader.h"
#include "platform/services.h"

#include <QRunnable>
#include <QThreadPool>

#include <exception>
#include <future>

namespace {

// The threads that decode the loader's pictures ahead of it, one per core.
QThreadPool& decodingThreads()
{
    static QThreadPool pool;
    return pool;
}

}  // namespace

// One picture decoded on a worker thread. It touches nothing but its file and its result: the
// outcome, a failure included, is handed to the interface thread as it is.
class LoaderRun::PictureJob : public QRunnable {
public:
    PictureJob(QString path, const PictureLayout& layout)
        : path_(std::move(path)), layout_(layout), promise_(std::make_shared<std::promise<Picture>>())
    {
        setAutoDelete(false);
        result_ = promise_->get_future();
    }

    void run() override
    {
        // The interface thread may drop the job as soon as the outcome is set: the promise stays
        // alive until it has been.
        const std::shared_ptr<std::promise<Picture>> promise = promise_;
        try {
            promise->set_value(Picture::loadToShow(path_, layout_));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }

    // The picture, or the failure of its decode thrown again. A job that no thread has started
    // yet is decoded here rather than waited for.
    Picture take()
    {
        if (decodingThreads().tryTake(this))
            run();
        return result_.get();
    }

    // Leaves the pool: a job not started is dropped, one running is waited for.
    void withdraw()
    {
        if (!decodingThreads().tryTake(this))
            result_.wait();
    }

private:
    QString path_;
    PictureLayout layout_;
    std::shared_ptr<std::promise<Picture>> promise_;
    std::future<Picture> result_;
};

LoaderRun::LoaderRun(IniFile& ini, QString baseFolder) : ini_(ini), baseFolder_(std::move(baseFolder))
{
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
    if (failed_.contains(key))
        return std::nullopt;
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
    if (pending_.contains(key) || pictures_.contains(key) || failed_.contains(key) || !exists(stored))
        return;
    auto job = std::make_shared<PictureJob>(path, layout);
    pending_.insert(key, job);
    decodingThreads().start(job.get());
}

std::optional<Picture> LoaderRun::picture(const QString& stored, const PictureLayout& layout)
{
    const QString path = baseFolder_ + stored;
    const QString key = pictureKey(path, layout);
    return decoded(key, stored, [&] {
        if (const std::shared_ptr<PictureJob> job = pending_.take(key))
            return job->take();
        return Picture::loadToShow(path, layout);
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
    services().showMessage(QStringLiteral("以下文件无法读取，介面中用到它们的地方已跳过：\n")
                           + skipped_.join(QLatin1Char('\n')));
}
