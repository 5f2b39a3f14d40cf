/*
 * Builds the odd entries tests plant in a folder (symbolic links, named pipes) and records what a
 * run left behind. contentsOf snapshots a tree without following links or opening non-regular
 * files, so snapshots taken before and after a run can be compared. finishesWithin and PipeWatch
 * keep a test from hanging on a pipe: both call wakeReaders, which opens the pipe for writing so
 * that a reader blocked in open() gets past it.
 */
#include "support/hostile_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace hostile {

void link(const QString& target, const QString& at)
{
    QDir().mkpath(QFileInfo(at).absolutePath());
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) != 0)
        throw std::runtime_error("cannot make a link at " + at.toStdString());
}

void pipe(const QString& at)
{
    QDir().mkpath(QFileInfo(at).absolutePath());
    if (::mkfifo(QFile::encodeName(at).constData(), 0600) != 0)
        throw std::runtime_error("cannot make a pipe at " + at.toStdString());
}

void wakeReaders(const QString& pipe)
{
    // O_NONBLOCK keeps this open from waiting for a reader itself; with no reader waiting it fails
    // and nothing is done.
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

QMap<QString, QByteArray> contentsOf(const QString& root)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QByteArray held = "<folder>";
        // Tested before isDir, so a link to a folder is recorded as a link, not walked as a
        // folder.
        if (entry.isSymLink()) {
            held = "-> " + entry.symLinkTarget().toUtf8();
        } else if (!entry.isDir()) {
            // A pipe is named, never read: no writer would ever come.
            struct stat st;
            QFile file(entry.filePath());
            // lstat comes before any open, because opening a pipe for reading would block; pipes
            // and devices alike get only a marker. A file that cannot be opened is recorded as
            // empty.
            if (::lstat(QFile::encodeName(entry.filePath()).constData(), &st) == 0 && !S_ISREG(st.st_mode))
                held = "<not a file>";
            else
                held = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        contents.insert(QDir(root).relativeFilePath(entry.filePath()), held);
    }
    return contents;
}

QString linkTarget(const QString& at)
{
    const QFileInfo info(at);
    return info.isSymLink() ? info.symLinkTarget() : QStringLiteral("<no link>");
}

bool finishesWithin(int ms, const std::function<void()>& work, const std::function<void()>& unblock)
{
    // Shared with the thread, which is detached and may outlive this call and its locals.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([work, done] {
        // Catching everything lets set_value run whatever work does; an exception escaping the
        // thread would end the whole test program.
        try {
            work();
        } catch (...) {
            // What the work throws is the test's to check inside it; here only its end counts.
        }
        done->set_value();
    }).detach();
    if (ended.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready)
        return true;
    if (unblock) {
        // Woken, the work may end a moment later: wait for it, so that it never outlives the test.
        for (int attempt = 0; attempt < 50; ++attempt) {
            unblock();
            if (ended.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready)
                break;
        }
    }
    return false;
}

// Owned jointly by the watch and its thread; fired is atomic because fired() reads it without the
// mutex.
struct PipeWatch::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::atomic<bool> fired = false;
    std::thread thread;
};

PipeWatch::PipeWatch(const QString& pipe, int ms) : state_(std::make_shared<State>())
{
    state_->thread = std::thread([state = state_, pipe, ms] {
        std::unique_lock lock(state->mutex);
        if (state->ended.wait_for(lock, std::chrono::milliseconds(ms), [&] { return state->done; }))
            return;
        state->fired = true;
        // wait_for releases the mutex while it sleeps, so the destructor can take it to set done;
        // until then the readers are woken every 50 ms.
        while (!state->ended.wait_for(lock, std::chrono::milliseconds(50), [&] { return state->done; }))
            wakeReaders(pipe);
    });
}

PipeWatch::~PipeWatch()
{
    {
        std::lock_guard lock(state_->mutex);
        // Set under the mutex so the thread cannot check done and go to sleep between the store
        // and the notify, missing the wake.
        state_->done = true;
    }
    state_->ended.notify_all();
    state_->thread.join();
}

bool PipeWatch::fired() const
{
    return state_->fired;
}

}  // namespace hostile
