#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

// Files a stranger's folder may hold in place of ordinary ones: symbolic links pointing out of
// it, named pipes, devices.
namespace hostile {

// A symbolic link at `at` to `target` (made with its folder).
void link(const QString& target, const QString& at);
// A named pipe at `at` (made with its folder).
void pipe(const QString& at);
// Wakes whoever waits in open() for a writer of the pipe: opens it for writing and closes it.
void wakeReaders(const QString& pipe);

// Every entry below a folder by its path relative to it, with what it holds: a file its bytes, a
// link "-> " and its target (never followed), a folder "<folder>". What a run must not change.
QMap<QString, QByteArray> contentsOf(const QString& root);

// What a symbolic link points to, or "<no link>" when the path is no link.
QString linkTarget(const QString& at);

// Runs work on a thread of its own and waits up to ms milliseconds for it: true when it ended in
// time. A test that fails on a reader that waits for ever ends instead of hanging; unblock is run
// on a timeout so that the thread can end (for a pipe: wakeReaders).
bool finishesWithin(int ms, const std::function<void()>& work, const std::function<void()>& unblock = {});

// Watches a pipe while the program runs on this thread: when the run has not ended within ms
// milliseconds, the pipe's readers are woken (again and again until the watch ends) and fired()
// tells the test that the program waited on it.
class PipeWatch {
public:
    PipeWatch(const QString& pipe, int ms);
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool fired() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace hostile
