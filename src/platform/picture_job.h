#pragma once

#include "platform/picture.h"

#include <QRunnable>
#include <QString>

#include <future>
#include <memory>

// One picture decoded ahead on a worker thread for the control that will show it
// (Picture::loadToShow). It touches nothing but its file and its result: the outcome, a failure
// included, is handed to the caller's thread as it is, so that taking it there gives what a
// decode there would have given.
class PictureJob : public QRunnable {
public:
    PictureJob(QString path, const PictureLayout& layout);

    // Queues the job on the threads that decode pictures ahead, one per core.
    void start();
    // The picture, or the failure of its decode thrown again. A job that no thread has started
    // yet is decoded here rather than waited for.
    Picture take();
    // Leaves the threads: a job not started is dropped, one running is waited for; a job taken
    // already has left them.
    void withdraw();

    void run() override;

private:
    QString path_;
    PictureLayout layout_;
    std::shared_ptr<std::promise<Picture>> promise_;
    std::future<Picture> result_;
};
