#include "platform/picture_job.h"

#include <QThreadPool>

#include <exception>

namespace {

QThreadPool& decodingThreads()
{
    static QThreadPool pool;
    return pool;
}

}  // namespace

PictureJob::PictureJob(QString path, const PictureLayout& layout)
    : path_(std::move(path)), layout_(layout), promise_(std::make_shared<std::promise<Picture>>())
{
    setAutoDelete(false);
    result_ = promise_->get_future();
}

void PictureJob::start()
{
    decodingThreads().start(this);
}

void PictureJob::run()
{
    // The caller may drop the job as soon as the outcome is set: the promise stays alive until
    // it has been.
    const std::shared_ptr<std::promise<Picture>> promise = promise_;
    try {
        promise->set_value(Picture::loadToShow(path_, layout_));
    } catch (...) {
        promise->set_exception(std::current_exception());
    }
}

Picture PictureJob::take()
{
    if (decodingThreads().tryTake(this))
        run();
    return result_.get();
}

void PictureJob::withdraw()
{
    if (!decodingThreads().tryTake(this) && result_.valid())
        result_.wait();
}
