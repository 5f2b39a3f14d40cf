#pragma once

#include "platform/picture.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

// One picture decoded ahead on a worker thread for the control that will show it
// (Picture::loadToShow). It touches nothing but its file and its result: the outcome, a failure
// included, is handed to the caller's thread as it is, so that taking it there gives what a
// decode there would have given.
class PictureJob {
public:
    PictureJob(QString path, const PictureLayout& layout);
    // Withdraws the job.
    ~PictureJob();
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;

    // Queues the job on the threads that decode pictures ahead, one per core and at least two.
    void start();
    // Queues it on threads of their own, which give way to the window's thread, and once its
    // decode has ended runs landed from the event loop of context's thread, where take() then
    // gives the outcome without waiting. landed does not run once the job is withdrawn; the job
    // must be withdrawn or gone before context is.
    void start(QObject* context, std::function<void()> landed);
    // The picture, or the failure of its decode thrown again. A job that no thread has started
    // yet is decoded here rather than waited for.
    Picture take();
    // Leaves the threads without waiting: a job not started is never decoded, one running ends
    // unseen. A job taken already has left them.
    void withdraw();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// For tests: called on the decoding thread with the job's path before each decode a worker
// thread makes, so that a test can hold a decode back until it lets go. An empty function ends
// it.
void setPictureJobGate(std::function<void(const QString& path)> gate);
