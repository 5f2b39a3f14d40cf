#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/picture.h"
#include "platform/transition_styles.h"

#include <QImage>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

// The picture-transition surface. It shows a picture on black, fitted as Stretch and StretchFine
// say: off, at its own size; Stretch with StretchFine, scaled up or down to fit with its
// proportions kept; Stretch alone, stretched over the whole surface. Center puts the picture in
// the middle. The fit applies at once to what the surface shows.
//
// Picture is the picture the next transition leads to; setting it changes nothing on the screen.
// execute() runs one transition of the chosen Style (1 .. 150, see transition_styles.h; 0
// changes the picture at once) from what the surface shows to Picture: the transition advances
// Step per cent of its course every Delay milliseconds (4 and 40: about one second), and
// onComplete runs when it has finished. The surface keeps showing the picture it reached, and
// the next transition starts from it.
//
// The frames are made on a thread of the surface's own (the pictures laid out, the effect's
// moments, each frame) and shown on the user-interface thread as they come: a frame that takes
// longer than a step is passed over, and the window never waits for one. The transition ends,
// and onComplete runs, once the frame of its end has come.
class TransitionPicture : public VclControl<QWidget> {
public:
    explicit TransitionPicture(QWidget* parent = nullptr);
    ~TransitionPicture() override;

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    int style() const { return style_; }
    void setStyle(int style) { style_ = style; }
    int step() const { return step_; }
    void setStep(int percent) { step_ = qBound(1, percent, 100); }
    int delay() const { return delay_; }
    void setDelay(int ms);

    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool stretchFine() const { return stretchFine_; }
    void setStretchFine(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);

    Align align() const { return align_; }
    void setAlign(Align align);

    // Starts a transition to Picture; does nothing without a picture or while one runs.
    void execute();
    // Ends a running transition at once, on the picture it led to; onComplete does not run.
    void stop();
    bool busy() const { return run_ != nullptr; }
    // How far the running transition has come, 0 .. 100.
    int progress() const { return progress_; }
    // Advances the running transition by one step, as its timer does; its frame comes later.
    void advance();
    // Waits until the frames asked for have come and been shown (and the transition ended, when
    // its last step was taken).
    void waitForFrames();

    // Forgets what the surface shows: it turns black, and the next transition starts from black.
    void clear();

    // Where a picture of this size is drawn on the surface.
    QRect destRect(QSize pictureSize) const;
    QRect destRect() const { return destRect(picture_.size()); }
    // What the surface shows now, in its size.
    QImage shownFrame() const;

    // Raised on the user-interface thread when a transition has finished.
    std::function<void()> onComplete;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Run;
    // A picture laid out on black in the surface's size, as the fit says.
    QImage laidOut(const Picture& picture) const;
    // Lays out the old and the new picture again after a change of fit or size.
    void refit();
    // Hands the running transition to the surface's thread: the pictures laid out and the effect
    // prepared, from what the surface shows to the new picture.
    void startRun();
    // Asks the surface's thread for the frame of the progress reached, unless one is on its way.
    void requestFrame();
    void frameCame(quint64 run, int progress, const QImage& frame);
    // The end of the transition: the surface shows the new picture.
    void finish();

    Picture picture_;
    Picture shown_;
    int style_ = 0;
    int step_ = 4;
    int delay_ = 40;
    bool stretch_ = false;
    bool stretchFine_ = false;
    bool center_ = false;
    Align align_ = Align::None;

    // The running transition, shared with the surface's thread; null between transitions.
    std::shared_ptr<Run> run_;
    // Counts the runs, so that a frame of a run that was stopped or laid out again goes unseen.
    quint64 runNumber_ = 0;
    bool frameOnItsWay_ = false;
    Picture target_;
    quint32 seed_ = 0;
    int progress_ = 0;
    QImage frame_;
    QTimer timer_;
    QThreadPool thread_;
};
