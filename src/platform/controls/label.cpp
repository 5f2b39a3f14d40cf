#include "platform/controls/label.h"

#include "platform/vcl_color.h"

#include <QPainter>

Label::Label(QWidget* parent) : VclControl<QWidget>(parent), color_(vclcolors::BtnFace)
{
    resize(32, 13);
}

void Label::setCaption(const QString& text)
{
    caption_ = text;
    adjustSize();
    update();
}

void Label::setFont(const FontSpec& font)
{
    font_ = font;
    adjustSize();
    update();
}

void Label::setColor(int color)
{
    color_ = color;
    update();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    adjustSize();
}

void Label::setAlignment(Alignment a)
{
    alignment_ = a;
    update();
}

void Label::setLayout(Layout l)
{
    layout_ = l;
    update();
}

void Label::setWordWrap(bool on)
{
    wordWrap_ = on;
    adjustSize();
    update();
}

void Label::setShowAccelChar(bool on)
{
    showAccelChar_ = on;
    adjustSize();
    update();
}

int Label::textFlags() const
{
    int flags = showAccelChar_ ? Qt::TextShowMnemonic : 0;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    switch (alignment_) {
    case Alignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case Alignment::Right:
        flags |= Qt::AlignRight;
        break;
    case Alignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    switch (layout_) {
    case Top:
        flags |= Qt::AlignTop;
        break;
    case Center:
        flags |= Qt::AlignVCenter;
        break;
    case Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

QSize Label::textExtent() const
{
    const QFontMetrics fm(font_.toQFont());
    // An empty caption still takes one line, as the system measures it.
    const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const QRect bounds = wordWrap_ ? fm.boundingRect(QRect(0, 0, width(), 100000), textFlags(), text)
                                   : fm.boundingRect(QRect(0, 0, 100000, 100000), textFlags() & ~Qt::TextWordWrap, text);
    const int w = caption_.isEmpty() ? 0 : bounds.width();
    return {w, qMax(bounds.height(), fm.height())};
}

void Label::adjustSize()
{
    if (!autoSize_)
        return;
    const QSize extent = textExtent();
    resize(wordWrap_ ? width() : extent.width(), extent.height());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), vclColor(color_));
    p.setFont(font_.toQFont());
    p.setPen(isEnabled() ? vclColor(font_.color) : vclColor(vclcolors::BtnShadow));
    p.drawText(rect(), textFlags(), caption_);
}
