#include "platform/core/wait_beside.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

bool waitBeside(const std::function<bool()>& work)
{
    bool result = false;
    std::exception_ptr failure;
    QEventLoop loop;
    // The quit is posted to this thread's queue, which only the loop below reads: it cannot be
    // taken before the loop runs.
    std::thread worker([&] {
        try {
            result = work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return result;
}
