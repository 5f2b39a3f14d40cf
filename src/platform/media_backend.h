#pragma once

#include <QObject>
#include <QString>

class QWidget;

// One player of sounds, songs and videos, as the system's media-player component is used:
// open a file, play it, learn when it has ended. Made by the services object, so that tests
// record what would be played instead of playing it.
class MediaBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MediaBackend() override = default;

    // Opens a file for playing. A missing or unreadable file throws PlatformError at once.
    virtual void open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;

    virtual QString fileName() const = 0;
    virtual bool isOpen() const = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 position() const = 0;  // milliseconds
    virtual qint64 length() const = 0;    // milliseconds, 0 while unknown
    virtual void setPosition(qint64 ms) = 0;

    // Where a video is shown; nullptr for sound only.
    virtual void setDisplay(QWidget* display) = 0;

signals:
    void finished();  // played to its end
    // The desktop cannot play it. cause: why, where the desktop is at fault rather than the file
    // (no sound output, no decoder for the file's kind), as a sentence; empty otherwise.
    void failed(const QString& message, const QString& cause = QString());
};
