#include "platform/controls/speed_button.h"

#include "platform/controls/bevel.h"
#include "platform/vcl_color.h"

#include <QPainter>

QImage withTransparentCorner(const QImage& image)
{
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1) & 0x00FFFFFF;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == key)
                line[x] = 0;
        }
    }
    return result;
}

SpeedButton::SpeedButton(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(23, 22);
}

void SpeedButton::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void SpeedButton::setGlyph(const Picture& picture)
{
    glyph_ = picture;
    const QSize s = picture.size();
    if (!picture.isNull() && s.height() > 0 && s.width() % s.height() == 0) {
        const int n = s.width() / s.height();
        numGlyphs_ = n >= 1 && n <= 4 ? n : 1;
    }
    update();
}

void SpeedButton::setNumGlyphs(int n)
{
    numGlyphs_ = qBound(1, n, 4);
    update();
}

void SpeedButton::setFlat(bool on)
{
    flat_ = on;
    update();
}

void SpeedButton::setLayout(Layout layout)
{
    layout_ = layout;
    update();
}

void SpeedButton::setMargin(int m)
{
    margin_ = m;
    update();
}

void SpeedButton::setSpacing(int s)
{
    spacing_ = s;
    update();
}

void SpeedButton::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void SpeedButton::setFont(const FontSpec& font)
{
    font_ = font;
    update();
}

void SpeedButton::setDown(bool down)
{
    down_ = down;
    update();
}

QImage SpeedButton::glyphState() const
{
    if (glyph_.isNull())
        return {};
    const QImage full = glyph_.image();
    const int w = full.width() / numGlyphs_;
    int state = 0;
    if (!isEnabled() && numGlyphs_ > 1)
        state = 1;
    else if ((pressed_ || down_) && numGlyphs_ > 2)
        state = numGlyphs_ > 3 && down_ ? 3 : 2;
    return withTransparentCorner(full.copy(state * w, 0, w, full.height()));
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = pressed_ || down_;
    const bool showFace = !flat_ || hovered_ || sunken;
    if (!flat_ || !transparent_)
        p.fillRect(rect(), vclColor(vclcolors::BtnFace));
    if (showFace)
        drawBevel(p, rect(), sunken ? Bevel::Lowered : Bevel::Raised, flat_ ? 1 : 2);

    const QImage glyph = glyphState();
    p.setFont(font_.toQFont());
    const QFontMetrics fm(p.font());
    const QSize textSize = caption_.isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, caption_);
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.size();
    const int gap = glyph.isNull() || caption_.isEmpty() ? 0 : spacing_;
    const bool horizontal = layout_ == GlyphLeft || layout_ == GlyphRight;

    const int totalW = horizontal ? glyphSize.width() + gap + textSize.width() : qMax(glyphSize.width(), textSize.width());
    const int totalH = horizontal ? qMax(glyphSize.height(), textSize.height()) : glyphSize.height() + gap + textSize.height();
    QPoint origin((width() - totalW) / 2, (height() - totalH) / 2);
    if (margin_ >= 0) {
        if (layout_ == GlyphLeft)
            origin.setX(margin_);
        else if (layout_ == GlyphRight)
            origin.setX(width() - margin_ - totalW);
        else if (layout_ == GlyphTop)
            origin.setY(margin_);
        else
            origin.setY(height() - margin_ - totalH);
    }
    if (sunken)
        origin += QPoint(1, 1);

    QRect glyphRect, textRect;
    switch (layout_) {
    case GlyphLeft:
        glyphRect = QRect(origin.x(), origin.y() + (totalH - glyphSize.height()) / 2, glyphSize.width(), glyphSize.height());
        textRect = QRect(origin.x() + glyphSize.width() + gap, origin.y() + (totalH - textSize.height()) / 2, textSize.width(), textSize.height());
        break;
    case GlyphRight:
        textRect = QRect(origin.x(), origin.y() + (totalH - textSize.height()) / 2, textSize.width(), textSize.height());
        glyphRect = QRect(origin.x() + textSize.width() + gap, origin.y() + (totalH - glyphSize.height()) / 2, glyphSize.width(), glyphSize.height());
        break;
    case GlyphTop:
        glyphRect = QRect(origin.x() + (totalW - glyphSize.width()) / 2, origin.y(), glyphSize.width(), glyphSize.height());
        textRect = QRect(origin.x() + (totalW - textSize.width()) / 2, origin.y() + glyphSize.height() + gap, textSize.width(), textSize.height());
        break;
    case GlyphBottom:
        textRect = QRect(origin.x() + (totalW - textSize.width()) / 2, origin.y(), textSize.width(), textSize.height());
        glyphRect = QRect(origin.x() + (totalW - glyphSize.width()) / 2, origin.y() + textSize.height() + gap, glyphSize.width(), glyphSize.height());
        break;
    }
    if (!glyph.isNull())
        p.drawImage(glyphRect.topLeft(), glyph);
    if (!caption_.isEmpty()) {
        p.setPen(isEnabled() ? vclColor(font_.color) : vclColor(vclcolors::BtnShadow));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    }
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        pressed_ = true;
        update();
    }
    VclControl<QWidget>::mousePressEvent(event);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        update();
    }
    VclControl<QWidget>::mouseReleaseEvent(event);
}

void SpeedButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    VclControl<QWidget>::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    VclControl<QWidget>::leaveEvent(event);
}

void SpeedButton::clicked()
{
    // A button of a group stays down; a lone button with AllowAllUp toggles.
    if (groupIndex_ != 0) {
        if (down_ && allowAllUp_) {
            setDown(false);
        } else if (!down_) {
            if (parentWidget()) {
                for (auto* sibling : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
                    if (sibling != this && sibling->groupIndex_ == groupIndex_)
                        sibling->setDown(false);
                }
            }
            setDown(true);
        }
    }
    click();
}
