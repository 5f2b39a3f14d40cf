#include "platform/controls/image.h"

#include "platform/controls/shown_layout.h"
#include "platform/controls/transparent_bitmap.h"

#include <QPainter>

QSize deviceSizeOf(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return QSize(qRound(widget->width() * ratio), qRound(widget->height() * ratio));
}

Image::Image(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(105, 105);
    animation_.setSingleShot(true);
    QObject::connect(&animation_, &QTimer::timeout, this, [this] { nextFrame(); });
}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    ++pictureSerial_;
    frame_ = 0;
    animation_.stop();
    syncAnimation();
    applyAutoSize();
    changed();
}

void Image::loadPicture(const QString& path)
{
    // A photo is decoded at about the size this control draws it; drawn larger later, it is
    // decoded again for that size.
    setPicture(Picture::loadToShow(path, shownLayout(*this)));
}

void Image::setAutoSize(bool on)
{
    autoSize_ = on;
    applyAutoSize();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    changed();
}

void Image::setProportional(bool on)
{
    proportional_ = on;
    changed();
}

void Image::setCenter(bool on)
{
    center_ = on;
    update();
}

void Image::setTransparent(bool on)
{
    transparent_ = on;
    changed();
}

void Image::setAlign(Align align)
{
    align_ = align;
    setProperty(kAlignProperty, int(align));
    applyAlignment(this);
}

void Image::setWidth(int w)
{
    VclControl<QWidget>::setWidth(w);
    applyAutoSize();
}

void Image::setHeight(int h)
{
    VclControl<QWidget>::setHeight(h);
    applyAutoSize();
}

void Image::setBounds(int l, int t, int w, int h)
{
    VclControl<QWidget>::setBounds(l, t, w, h);
    applyAutoSize();
}

void Image::applyAutoSize()
{
    if (autoSize_ && !picture_.isNull() && align_ == Align::None)
        resize(picture_.size());
}

void Image::changed()
{
    drawnCache_ = QImage();
    drawnCacheFrame_ = -1;
    update();
}

// An animation runs only while it can be seen; a hidden one waits on the frame it shows.
void Image::syncAnimation()
{
    if (!picture_.isAnimated() || !isVisible())
        animation_.stop();
    else if (!animation_.isActive())
        animation_.start(picture_.frameDelay(frame_));
}

void Image::showEvent(QShowEvent* event)
{
    VclControl<QWidget>::showEvent(event);
    syncAnimation();
}

void Image::hideEvent(QHideEvent* event)
{
    VclControl<QWidget>::hideEvent(event);
    syncAnimation();
}

void Image::nextFrame()
{
    if (!picture_.isAnimated())
        return;
    frame_ = (frame_ + 1) % picture_.frameCount();
    update();
    syncAnimation();
}

QRect Image::destRectIn(QSize box) const
{
    PictureLayout layout;
    layout.box = box;
    layout.stretch = stretch_;
    layout.proportional = proportional_;
    return layout.drawnRect(picture_.size(), center_);
}

QImage Image::drawnFrame(const QRect& dest)
{
    if (drawnCacheFrame_ == frame_ && drawnCache_.size() == dest.size())
        return drawnCache_;
    QImage frame = picture_.frameToDraw(frame_, dest.size());
    if (transparent_ && picture_.kind() == Picture::Bitmap)
        frame = withTransparentCorner(frame);
    if (frame.size() != dest.size())
        frame = frame.scaled(dest.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawnCache_ = frame;
    drawnCacheFrame_ = frame_;
    return frame;
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    // A stretched picture takes the size of the control, which on a scaled screen is drawn in
    // its device pixels: the picture is scaled to those once, as sharp as the screen shows it.
    const qreal ratio = devicePixelRatioF();
    QRect dest;
    if (stretch_ && ratio != 1) {
        dest = destRectIn(deviceSizeOf(this));
        p.scale(1 / ratio, 1 / ratio);
    } else {
        dest = destRect();
    }
    if (!dest.isEmpty())
        p.drawImage(dest.topLeft(), drawnFrame(dest));
}
