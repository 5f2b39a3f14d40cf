#include "platform/controls/transition_picture.h"

#include "platform/transition_renderer.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QResizeEvent>

TransitionPicture::TransitionPicture(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(100, 100);
    timer_.setInterval(delay_);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { advance(); });
}

TransitionPicture::~TransitionPicture() = default;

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

void TransitionPicture::execute()
{
    if (picture_.isNull() || busy())
        return;
    target_ = picture_;
    seed_ = QRandomGenerator::global()->generate();
    progress_ = 0;
    renderer_ = std::make_unique<TransitionRenderer>(transitionStyle(style_), laidOut(shown_), laidOut(target_), seed_);
    frame_ = renderer_->frame(0.0);
    timer_.start();
    update();
}

void TransitionPicture::advance()
{
    if (!busy())
        return;
    progress_ = transitionStyle(style_).family == TransitionFamily::Immediate ? 100 : qMin(100, progress_ + step_);
    if (progress_ < 100) {
        frame_ = renderer_->frame(progress_ / 100.0);
        update();
        return;
    }
    stop();
    if (onComplete)
        runGuarded(onComplete);
}

void TransitionPicture::stop()
{
    if (!busy())
        return;
    timer_.stop();
    renderer_.reset();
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
    QSize size = pictureSize;
    if (stretch_ && !size.isEmpty())
        size = stretchFine_ ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    QRect r(QPoint(0, 0), size);
    if (center_)
        r.moveTo((width() - size.width()) / 2, (height() - size.height()) / 2);
    return r;
}

QImage TransitionPicture::shownFrame() const
{
    return frame_.size() == size() ? frame_ : laidOut(shown_);
}

QImage TransitionPicture::laidOut(const Picture& picture) const
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (picture.isNull() || image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(destRect(picture.size()), picture.image());
    return image;
}

void TransitionPicture::refit()
{
    if (busy()) {
        renderer_ = std::make_unique<TransitionRenderer>(transitionStyle(style_), laidOut(shown_), laidOut(target_),
                                                         seed_);
        frame_ = renderer_->frame(progress_ / 100.0);
    } else {
        frame_ = QImage();
    }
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
    // Between transitions the surface lays its picture out when it is drawn, so that a surface
    // never shown costs nothing.
    if (frame_.size() != size())
        frame_ = laidOut(shown_);
    QPainter p(this);
    p.drawImage(0, 0, frame_);
}
