#include "platform/controls/transition_picture.h"

#include <QPainter>

TransitionPicture::TransitionPicture(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(100, 100);
}

void TransitionPicture::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void TransitionPicture::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void TransitionPicture::setStretchFine(bool on)
{
    stretchFine_ = on;
    update();
}

void TransitionPicture::setCenter(bool on)
{
    center_ = on;
    update();
}

void TransitionPicture::setAlign(Align align)
{
    align_ = align;
    setProperty(kAlignProperty, int(align));
    applyAlignment(this);
}

QRect TransitionPicture::destRect() const
{
    QSize size = picture_.size();
    if (stretch_ && !size.isEmpty())
        size = stretchFine_ ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    QRect r(QPoint(0, 0), size);
    if (center_)
        r.moveTo((width() - size.width()) / 2, (height() - size.height()) / 2);
    return r;
}

void TransitionPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(destRect(), picture_.image());
}
