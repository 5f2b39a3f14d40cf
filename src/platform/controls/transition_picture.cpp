#include "platform/controls/transition_picture.h"

#include "platform/core/yielding_thread.h"
#include "platform/transition_renderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QResizeEvent>

namespace {

QRect placeOn(QSize surface, QSize pictureSize, bool stretch, bool fine, bool center)
{
    QSize size = pictureSize;
    if (stretch && !size.isEmpty())
        size = fine ? size.scaled(surface, Qt::KeepAspectRatio) : surface;
    QRect r(QPoint(0, 0), size);
    if (center)
        r.moveTo((surface.width() - size.width()) / 2, (surface.height() - size.height()) / 2);
    return r;
}

// A picture laid out on black in a surface's size, as a fit says; on any thread.
QImage layOutPicture(const QImage& picture, QSize surface, bool stretch, bool fine, bool center)
{
    QImage image(surface, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (picture.isNull() || image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(placeOn(surface, picture.size(), stretch, fine, center), picture);
    return image;
}

}  // namespace

TransitionPicture::TransitionPicture(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(100, 100);
    timer_.setInterval(delay_);
    thread_.setMaxThreadCount(1);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { advance(); });
}

TransitionPicture::~TransitionPicture()
{
    thread_.clear();
    thread_.waitForDone();
}

void TransitionPicture::setPicture(const Picture& picture)
{
    picture_ = picture;
}

void TransitionPicture::setDelay(int ms)
{
    delay_ = qMax(1, ms);
    timer_.setInterval(delay_);
}

void TransitionPicture::setStretch(bool on)
{
    stretch_ = on;
    refit();
}

void TransitionPicture::setStretchFine(bool on)
{
    stretchFine_ = on;
    refit();
}

void TransitionPicture::setCenter(bool on)
{
    center_ = on;
    refit();
}

void TransitionPicture::setAlign(Align align)
{
    align_ = align;
    setProperty(kAlignProperty, int(align));
    applyAlignment(this);
}

// What the surface's thread needs of a transition, and what it has made of it so far.
struct TransitionPicture::Run {
    TransitionStyle style;
    quint32 seed = 0;
    QImage from;
    QImage to;
    std::unique_ptr<TransitionRenderer> renderer;
};

void TransitionPicture::execute()
{
    if (picture_.isNull() || busy())
        return;
    target_ = picture_;
    seed_ = QRandomGenerator::global()->generate();
    progress_ = 0;
    startRun();
    timer_.start();
}

void TransitionPicture::startRun()
{
    auto run = std::make_shared<Run>();
    run->style = transitionStyle(style_);
    run->seed = seed_;
    run_ = run;
    ++runNumber_;
    frameOnItsWay_ = false;
    // Laid out there too: the pictures are handed over as they are, with the surface's size and
    // fit as they are now.
    const QImage from = shown_.isNull() ? QImage() : shown_.image();
    const QImage to = target_.image();
    const QSize size = this->size();
    const bool stretch = stretch_;
    const bool fine = stretchFine_;
    const bool center = center_;
    thread_.start([run, from, to, size, stretch, fine, center] {
        yieldToWindow(Yielding::Frames);
        run->from = layOutPicture(from, size, stretch, fine, center);
        run->to = layOutPicture(to, size, stretch, fine, center);
        run->renderer = std::make_unique<TransitionRenderer>(run->style, run->from, run->to, run->seed);
    });
    requestFrame();
}

void TransitionPicture::advance()
{
    if (!busy())
        return;
    progress_ = transitionStyle(style_).family == TransitionFamily::Immediate ? 100 : qMin(100, progress_ + step_);
    requestFrame();
}

void TransitionPicture::requestFrame()
{
    if (frameOnItsWay_)
        return;
    frameOnItsWay_ = true;
    const std::shared_ptr<Run> run = run_;
    const quint64 number = runNumber_;
    const int progress = progress_;
    thread_.start([this, run, number, progress] {
        // The frame of the end is the new picture itself.
        const QImage frame = progress >= 100 ? run->to : run->renderer->frame(progress / 100.0);
        // The surface outlives its thread's work (its end waits for it); a frame posted to it and
        // not shown yet goes with it.
        QMetaObject::invokeMethod(
            this, [this, number, progress, frame] { frameCame(number, progress, frame); }, Qt::QueuedConnection);
    });
}

void TransitionPicture::frameCame(quint64 run, int progress, const QImage& frame)
{
    if (run != runNumber_ || !busy())
        return;
    frameOnItsWay_ = false;
    frame_ = frame;
    update();
    if (progress >= 100) {
        finish();
        return;
    }
    if (progress_ != progress)
        requestFrame();
}

void TransitionPicture::finish()
{
    timer_.stop();
    run_.reset();
    ++runNumber_;
    shown_ = target_;
    target_ = Picture();
    if (onComplete)
        runGuarded(onComplete);
}

void TransitionPicture::waitForFrames()
{
    while (frameOnItsWay_) {
        thread_.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void TransitionPicture::stop()
{
    if (!busy())
        return;
    timer_.stop();
    run_.reset();
    ++runNumber_;
    frameOnItsWay_ = false;
    shown_ = target_;
    target_ = Picture();
    frame_ = QImage();
    update();
}

void TransitionPicture::clear()
{
    shown_ = Picture();
    if (!busy()) {
        frame_ = QImage();
        update();
    }
}

QRect TransitionPicture::destRect(QSize pictureSize) const
{
    return placeOn(size(), pictureSize, stretch_, stretchFine_, center_);
}

QImage TransitionPicture::shownFrame() const
{
    return frame_.size() == size() ? frame_ : laidOut(shown_);
}

QImage TransitionPicture::laidOut(const Picture& picture) const
{
    return layOutPicture(picture.isNull() ? QImage() : picture.image(), size(), stretch_, stretchFine_, center_);
}

void TransitionPicture::refit()
{
    if (busy())
        startRun();
    else
        frame_ = QImage();
    update();
}

void TransitionPicture::resizeEvent(QResizeEvent* event)
{
    VclControl<QWidget>::resizeEvent(event);
    if (frame_.size() != size())
        refit();
}

void TransitionPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A surface that shows nothing yet is black, without a picture of its size to fill.
    if (frame_.size() != size() && shown_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    // Between transitions the surface lays its picture out when it is drawn, so that a surface
    // never shown costs nothing.
    if (frame_.size() != size())
        frame_ = laidOut(shown_);
    p.drawImage(0, 0, frame_);
}
