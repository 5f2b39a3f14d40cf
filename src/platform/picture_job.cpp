#include "platform/picture_job.h"

#include "platform/core/yielding_thread.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <exception>
#include <mutex>

namespace {

// One thread per core, and two on one core: a file slow to come (a photo on a slow disk) then
// holds up no other picture.
class DecodingThreads : public QThreadPool {
public:
    DecodingThreads() { setMaxThreadCount(qMax(2, QThread::idealThreadCount())); }
};

// The threads of decodes that a caller takes, waiting if need be.
QThreadPool& awaitedDecodes()
{
    static DecodingThreads pool;
    return pool;
}

// The threads of decodes that land by themselves, which nobody waits for: background work, which
// gives way to the window's thread, and to the display server the window answers through, also
// where the decodes take every core. The threads stay lowered for good, as a process may not
// raise them again.
QThreadPool& landingDecodes()
{
    static DecodingThreads pool;
    return pool;
}

std::mutex gateMutex;
std::function<void(const QString&)> gate;

void passGate(const QString& path)
{
    std::function<void(const QString&)> held;
    {
        const std::lock_guard lock(gateMutex);
        held = gate;
    }
    if (held)
        held(path);
}

}  // namespace

struct PictureJob::State {
    State(QString p, const PictureLayout& l) : path(std::move(p)), layout(l) {}

    enum class Phase { Idle, Queued, Running, Ended };

    const QString path;
    const PictureLayout layout;
    std::mutex mutex;
    std::condition_variable ended;
    Phase phase = Phase::Idle;
    bool withdrawn = false;
    Picture picture;
    std::exception_ptr failure;
    // Where the end is told, while the job is not withdrawn.
    QObject* context = nullptr;
    std::function<void()> landed;

    // Decodes on the calling thread and keeps the outcome; the phase is Running, set by the
    // caller, which alone decodes.
    void decode()
    {
        Picture decoded;
        std::exception_ptr failed;
        try {
            decoded = Picture::loadToShow(path, layout);
        } catch (...) {
            failed = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        picture = decoded;
        failure = failed;
        phase = Phase::Ended;
        ended.notify_all();
    }
};

PictureJob::PictureJob(QString path, const PictureLayout& layout)
    : state_(std::make_shared<State>(std::move(path), layout))
{
}

PictureJob::~PictureJob()
{
    withdraw();
}

void PictureJob::start()
{
    start(nullptr, {});
}

void PictureJob::start(QObject* context, std::function<void()> landed)
{
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->phase != State::Phase::Idle)
            return;
        state_->phase = State::Phase::Queued;
        state_->context = context;
        state_->landed = std::move(landed);
    }
    // The worker holds the state, not the job: a job withdrawn and gone leaves it a decode
    // nobody waits for.
    const bool lands = context != nullptr;
    (lands ? landingDecodes() : awaitedDecodes()).start([state = state_, lands] {
        {
            const std::lock_guard lock(state->mutex);
            if (state->withdrawn || state->phase != State::Phase::Queued)
                return;
            state->phase = State::Phase::Running;
        }
        if (lands)
            yieldToWindow(Yielding::Decodes);
        passGate(state->path);
        state->decode();
        const std::lock_guard lock(state->mutex);
        if (state->withdrawn || !state->context)
            return;
        // Posted under the lock: a withdrawal, which must come before the context goes, waits
        // for the post to end.
        QMetaObject::invokeMethod(
            state->context,
            [state] {
                std::function<void()> landed;
                {
                    const std::lock_guard lock(state->mutex);
                    if (state->withdrawn)
                        return;
                    landed = state->landed;
                }
                if (landed)
                    landed();
            },
            Qt::QueuedConnection);
    });
}

Picture PictureJob::take()
{
    std::unique_lock lock(state_->mutex);
    if (state_->phase == State::Phase::Idle || state_->phase == State::Phase::Queued) {
        state_->phase = State::Phase::Running;
        lock.unlock();
        state_->decode();
        lock.lock();
    }
    state_->ended.wait(lock, [this] { return state_->phase == State::Phase::Ended; });
    if (state_->failure)
        std::rethrow_exception(state_->failure);
    return state_->picture;
}

void PictureJob::withdraw()
{
    // The caller's closure goes here, on the caller's thread, after the lock is let go.
    std::function<void()> landed;
    const std::lock_guard lock(state_->mutex);
    state_->withdrawn = true;
    state_->context = nullptr;
    landed.swap(state_->landed);
}

void setPictureJobGate(std::function<void(const QString& path)> held)
{
    const std::lock_guard lock(gateMutex);
    gate = std::move(held);
}
