#pragma once

#include "platform/media_backend.h"

#include <QMediaPlayer>
#include <QPointer>

class QVideoWidget;

// The media player on Qt Multimedia. The Qt player is made at the first open, so that a player
// that is never used (or only asked to open a missing file) costs nothing.
// stop() halts and keeps the position, as the system's player did; play() goes on from there.
class QtMediaBackend : public MediaBackend {
    Q_OBJECT
public:
    explicit QtMediaBackend(QObject* parent = nullptr);
    ~QtMediaBackend() override;

    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;

    QString fileName() const override { return fileName_; }
    bool isOpen() const override { return open_ && !failed_; }
    bool isPlaying() const override;
    qint64 position() const override;
    qint64 length() const override;
    void setPosition(qint64 ms) override;

    // A QVideoWidget shows the video itself; any other widget gets a video widget of ours that
    // covers it while a video is shown, so that the widget's own face shows otherwise.
    void setDisplay(QWidget* display) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makePlayer();
    void attachDisplay();
    void onStatusChanged(QMediaPlayer::MediaStatus status);
    void fail();
    QString failureCause() const;

    QMediaPlayer* player_ = nullptr;
    QPointer<QWidget> display_;
    QPointer<QVideoWidget> video_;
    bool ownVideo_ = false;
    QString fileName_;
    quint64 generation_ = 0;  // one more at each open and close
    bool open_ = false;
    bool failed_ = false;
};
