#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class MediaBackend;
class QWidget;

// The media-player component: a file name, open, play, stop and close, and a notification when
// the played file ends. The sound itself goes through the services object's player, so tests
// record it.
class MediaPlayer : public QObject {
public:
    enum Mode { NotReady, Stopped, Playing, Paused, Open };

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    QString fileName() const { return fileName_; }
    void setFileName(const QString& path) { fileName_ = path; }

    // Opens fileName; throws PlatformError at once when it is missing or cannot be read.
    void open();
    void play();
    void pause();
    void stop();
    void close();

    // The control's Enabled: it governs only the player's own buttons, never what the program
    // asks of it; the system keeps a switch in it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    Mode mode() const;
    qint64 position() const;
    qint64 length() const;
    void setPosition(qint64 ms);
    void setDisplay(QWidget* display);

    // Runs when a play ends at the end of the file.
    std::function<void()> onNotify;
    // Runs when the desktop cannot play the opened file, with a message for the user.
    std::function<void(const QString& message)> onFailed;
    // Why the last failure came, where the desktop rather than the file was at fault (no sound
    // output, no decoder for the file's kind); empty otherwise.
    QString failureCause() const { return failureCause_; }

private:
    MediaBackend& backend();

    QString fileName_;
    QString failureCause_;
    std::unique_ptr<MediaBackend> backend_;
    QWidget* display_ = nullptr;
    bool enabled_ = true;
};

// Says a player's failure in a box. A failure the desktop is at fault for is said once in the
// program's run, whatever player and file meet it again: a desktop without sound output would
// otherwise answer every sound and song with a box.
void reportPlayerFailure(const MediaPlayer& player, const QString& message);
