/*
 * Wraps a media backend that is created on first need through the services object, so a player
 * that is only configured never makes one. backend() builds it, gives it the stored display, and
 * wires its finished and failed signals to onNotify and onFailed, which run guarded. The pause,
 * stop, close and query methods never create the backend; without one they do nothing or answer as
 * if nothing were open. reportPlayerFailure reads the cause that the failed signal stored.
 */
#include "platform/controls/media_player.h"

#include "platform/core/platform_error.h"
#include "platform/handler_guard.h"
#include "platform/media_backend.h"
#include "platform/services.h"

#include <QSet>

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

MediaBackend& MediaPlayer::backend()
{
    // The display is passed on here because setDisplay may have run before any backend existed.
    if (!backend_) {
        backend_ = services().createMediaBackend();
        backend_->setDisplay(display_);
        QObject::connect(backend_.get(), &MediaBackend::finished, this, [this] {
            if (onNotify)
                runGuarded(onNotify);
        });
        QObject::connect(backend_.get(), &MediaBackend::failed, this,
                         [this](const QString& message, const QString& cause) {
                             // The cause is stored before onFailed runs, so a handler that calls
                             // reportPlayerFailure reads this failure's cause.
                             failureCause_ = cause;
                             if (onFailed)
                                 runGuarded([&] { onFailed(message); });
                         });
    }
    return *backend_;
}

void MediaPlayer::open()
{
    // Cleared before each open, so a cause left by an earlier file cannot silence the report of a
    // new failure.
    failureCause_.clear();
    backend().open(fileName_);
}

void MediaPlayer::play()
{
    // On a fresh player this call creates the backend, finds it not open, and throws.
    if (!backend().isOpen())
        throw PlatformError(QStringLiteral("媒体设备未打开。"));
    backend().play();
}

void MediaPlayer::pause()
{
    if (backend_)
        backend_->pause();
}

void MediaPlayer::stop()
{
    if (backend_)
        backend_->stop();
}

void MediaPlayer::close()
{
    if (backend_)
        backend_->close();
}

MediaPlayer::Mode MediaPlayer::mode() const
{
    // NotReady covers both the case with no backend yet and a closed one. This method never
    // returns Paused or Open.
    if (!backend_ || !backend_->isOpen())
        return NotReady;
    return backend_->isPlaying() ? Playing : Stopped;
}

qint64 MediaPlayer::position() const
{
    return backend_ ? backend_->position() : 0;
}

qint64 MediaPlayer::length() const
{
    return backend_ ? backend_->length() : 0;
}

void MediaPlayer::setPosition(qint64 ms)
{
    backend().setPosition(ms);
}

void MediaPlayer::setDisplay(QWidget* display)
{
    display_ = display;
    if (backend_)
        backend_->setDisplay(display);
}

void reportPlayerFailure(const MediaPlayer& player, const QString& message)
{
    // This function-local static is one set shared by every player for the whole run. Empty causes
    // are never inserted, so failures blamed on the file are reported every time.
    static QSet<QString> said;
    const QString cause = player.failureCause();
    if (!cause.isEmpty() && said.contains(cause))
        return;
    if (!cause.isEmpty())
        said.insert(cause);
    services().reportError(message);
}
