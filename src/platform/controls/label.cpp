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
    adjustBounds();
    update();
}

void Label::setFont(const FontDef& font)
{
    font_ = font;
    adjustBounds();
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
    adjustBounds();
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
    adjustBounds();
    update();
}

void Label::setShowAccelChar(bool on)
{
    showAccelChar_ = on;
    adjustBounds();
    update();
}

int Label::textFlags() const
{
    int flags = Qt::TextExpandTabs | (showAccelChar_ ? Qt::TextShowMnemonic : 0);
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

// The caption is measured as the system measures it: an empty caption, or a lone accelerator
// prefix, as one blank, so that an empty label still takes the height of a line and the width of
// a blank. A wrapped caption is measured within the current width and takes its widest line.
QSize Label::textExtent(const QString& caption) const
{
    const QFontMetrics fm(font_.toQFont());
    QString text = caption;
    if (text.isEmpty() || (showAccelChar_ && text == QLatin1String("&")))
        text += QLatin1Char(' ');
    const int widthLimit = wordWrap_ ? qMax(1, width()) : 1000000;
    const QRect bounds = fm.boundingRect(QRect(0, 0, widthLimit, 1000000), textFlags(), text);
    return {bounds.width(), qMax(bounds.height(), fm.height())};
}

// A right-aligned label keeps its right edge when it sizes itself.
void Label::adjustBounds()
{
    if (!autoSize_)
        return;
    const QSize extent = textExtent();
    const int x = alignment_ == Alignment::Right ? left() + width() - extent.width() : left();
    setGeometry(x, top(), extent.width(), extent.height());
}

// A disabled label draws its caption engraved: a highlight copy one pixel down and right under
// the caption in the shadow colour. The control's own Enabled decides, not its window's.
void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), vclColor(color_));
    p.setFont(font_.toQFont());
    if (!enabled()) {
        p.setPen(vclColor(vclcolors::BtnHighlight));
        p.drawText(rect().translated(1, 1), textFlags(), caption_);
        p.setPen(vclColor(vclcolors::BtnShadow));
    } else {
        p.setPen(vclColor(font_.color));
    }
    p.drawText(rect(), textFlags(), caption_);
}
