#include "platform/qt_media_backend.h"

#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/media_framework.h"

#include <QAudioOutput>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVideoWidget>

QtMediaBackend::QtMediaBackend(QObject* parent) : MediaBackend(parent) {}

QtMediaBackend::~QtMediaBackend()
{
    if (player_) {
        player_->stop();
        player_->setVideoOutput(nullptr);
    }
    if (ownVideo_)
        delete video_.data();
}

void QtMediaBackend::makePlayer()
{
    if (player_)
        return;
    player_ = new QMediaPlayer(this);
    // Always an audio output, even on a desktop without a sound device: without one the
    // player refuses every file that has sound ("Internal data stream error"), while with one
    // a video plays on without its sound.
    player_->setAudioOutput(new QAudioOutput(this));
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &QtMediaBackend::onStatusChanged);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            fail();
    });
    connect(player_, &QMediaPlayer::hasVideoChanged, this, [this](bool hasVideo) {
        if (ownVideo_ && video_)
            video_->setVisible(hasVideo);
    });
    attachDisplay();
}

void QtMediaBackend::open(const QString& path)
{
    close();
    const QString native = nativePath(path);
    QFile file(native);
    if (!QFileInfo(native).isFile() || !file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("无法打开文件：%1").arg(native));
    file.close();

    fileName_ = path;
    ++generation_;
    open_ = true;
    failed_ = false;
    makePlayer();
    if (!player_->isAvailable()) {
        // No media plug-in on this desktop: reported like a file it cannot play.
        fail();
        return;
    }
    player_->setSource(QUrl::fromLocalFile(QFileInfo(native).absoluteFilePath()));
}

void QtMediaBackend::play()
{
    if (isOpen())
        player_->play();
}

void QtMediaBackend::pause()
{
    if (isOpen())
        player_->pause();
}

void QtMediaBackend::stop()
{
    if (isOpen() && player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
}

void QtMediaBackend::close()
{
    if (!open_)
        return;
    open_ = false;
    ++generation_;
    player_->stop();
    player_->setSource(QUrl());
    if (ownVideo_ && video_)
        video_->hide();
}

bool QtMediaBackend::isPlaying() const
{
    return isOpen() && player_->playbackState() == QMediaPlayer::PlayingState;
}

qint64 QtMediaBackend::position() const
{
    return isOpen() ? player_->position() : 0;
}

qint64 QtMediaBackend::length() const
{
    return isOpen() ? player_->duration() : 0;
}

void QtMediaBackend::setPosition(qint64 ms)
{
    if (isOpen())
        player_->setPosition(ms);
}

void QtMediaBackend::setDisplay(QWidget* display)
{
    if (display == display_)
        return;
    if (display_)
        display_->removeEventFilter(this);
    if (ownVideo_)
        delete video_.data();
    ownVideo_ = false;
    video_ = nullptr;

    display_ = display;
    if (display) {
        video_ = qobject_cast<QVideoWidget*>(display);
        if (!video_) {
            video_ = new QVideoWidget(display);
            video_->setGeometry(display->rect());
            video_->setVisible(isOpen() && player_->hasVideo());
            ownVideo_ = true;
            display->installEventFilter(this);
        }
    }
    attachDisplay();
}

void QtMediaBackend::attachDisplay()
{
    if (player_)
        player_->setVideoOutput(video_.data());
}

bool QtMediaBackend::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == display_ && event->type() == QEvent::Resize && ownVideo_ && video_)
        video_->setGeometry(display_->rect());
    return MediaBackend::eventFilter(watched, event);
}

void QtMediaBackend::onStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia) {
        // Where no sound can be heard, a file of sound alone ends at once, unheard: it did not
        // play, and a list of songs would otherwise go round them without end.
        if (!player_->hasVideo() && !desktopHasSoundOutput())
            fail();
        else
            emit finished();
    } else if (status == QMediaPlayer::InvalidMedia) {
        fail();
    }
}

QString QtMediaBackend::failureCause() const
{
    if (!desktopHasSoundOutput())
        return QStringLiteral("这台电脑没有可用的声音输出。");
    const QString native = nativePath(fileName_);
    const QString kind = kindWithoutDecoder(native);
    if (kind.isEmpty())
        return {};
    const QString extension = QFileInfo(native).suffix().toUpper();
    return QStringLiteral("这台电脑没有 %1 文件的解码器。").arg(extension.isEmpty() ? kind : extension);
}

// Reported once per opened file, however many ways the Qt player says it, and always after the
// call that caused it has returned (some back-ends fail inside open()), unless another file has
// been opened or the player closed meanwhile.
void QtMediaBackend::fail()
{
    if (!open_ || failed_)
        return;
    failed_ = true;
    if (player_)
        player_->stop();
    if (ownVideo_ && video_)
        video_->hide();
    const quint64 generation = generation_;
    // The message names the file as the desktop knows it, not as the album stores it, and why it
    // did not play where the desktop can tell.
    const QString cause = failureCause();
    QString message = QStringLiteral("无法播放文件：%1").arg(nativePath(fileName_));
    if (!cause.isEmpty())
        message += u'\n' + cause;
    QMetaObject::invokeMethod(
        this,
        [this, generation, message, cause] {
            if (generation == generation_)
                emit failed(message, cause);
        },
        Qt::QueuedConnection);
}
