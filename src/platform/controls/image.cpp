#include "platform/controls/image.h"

#include "platform/controls/speed_button.h"

#include <QEvent>
#include <QPainter>

Image::Image(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(105, 105);
    animation_.setSingleShot(true);
    QObject::connect(&animation_, &QTimer::timeout, this, [this] { nextFrame(); });
}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    frame_ = 0;
    transparentCache_ = QImage();
    animation_.stop();
    if (picture_.isAnimated())
        animation_.start(picture_.frameDelay(0));
    applyAutoSize();
    update();
}

void Image::loadPicture(const QString& path)
{
    setPicture(Picture::load(path));
}

void Image::setAutoSize(bool on)
{
    autoSize_ = on;
    applyAutoSize();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void Image::setProportional(bool on)
{
    proportional_ = on;
    update();
}

void Image::setCenter(bool on)
{
    center_ = on;
    update();
}

void Image::setTransparent(bool on)
{
    transparent_ = on;
    transparentCache_ = QImage();
    update();
}

void Image::setAlign(Align align)
{
    align_ = align;
    setProperty(kAlignProperty, int(align));
    applyAlign();
}

void Image::applyAutoSize()
{
    if (autoSize_ && !picture_.isNull() && align_ == Align::None)
        resize(picture_.size());
}

void Image::applyAlign()
{
    applyAlignment(this);
}

void Image::nextFrame()
{
    if (!picture_.isAnimated())
        return;
    frame_ = (frame_ + 1) % picture_.frameCount();
    transparentCache_ = QImage();
    update();
    animation_.start(picture_.frameDelay(frame_));
}

QRect Image::destRect() const
{
    int w = picture_.width();
    int h = picture_.height();
    const int cw = width();
    const int ch = height();
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            const double aspect = double(w) / h;
            if (w > h) {
                w = cw;
                h = int(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = int(ch * aspect);
                }
            } else {
                h = ch;
                w = int(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = int(cw / aspect);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    QRect r(0, 0, w, h);
    if (center_)
        r.moveTo((cw - w) / 2, (ch - h) / 2);
    return r;
}

QImage Image::currentFrame() const
{
    const QImage frame = picture_.frame(frame_);
    if (!transparent_ || picture_.kind() != Picture::Bitmap)
        return frame;
    auto* self = const_cast<Image*>(this);
    if (self->transparentCache_.isNull())
        self->transparentCache_ = withTransparentCorner(frame);
    return transparentCache_;
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QImage frame = currentFrame();
    const QRect dest = destRect();
    if (dest.size() == frame.size())
        p.drawImage(dest.topLeft(), frame);
    else
        p.drawImage(dest, frame);
}
