/*
 * Paints and drives the speed button. paintEvent takes the state, draws the face and its edges
 * through drawRing, then draws the glyph slice and the caption at the positions placement works
 * out. The mouse handlers keep pressed_, pressedOver_ and hovered_, which state and drawFace read,
 * and clicked applies the group rules through setDown before passing the click on. The glyph is
 * cut from a strip of numGlyphs_ equal slices and made transparent at its bottom-left colour. When
 * the button is disabled and the glyph has only one slice, that slice is embossed.
 */
#include "platform/controls/speed_button.h"

#include "platform/vcl_color.h"

#include <QPainter>

namespace {

// One ring of a 3D edge: the top and left lines in one colour, the bottom and right in another.
void drawRing(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // An empty or inverted rectangle draws nothing, which keeps the widths below from going
    // negative.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The top and left lines stop one pixel short, so the bottom-right colour owns both corners it
    // touches; on a 23x22 ring the top line is 22 wide and the right line a full 22 high.
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

// A single glyph drawn for the disabled state: its dark pixels in the shadow colour over a
// highlight copy one pixel down and right.
QImage embossed(const QImage& glyph)
{
    QImage ink(glyph.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb c = glyph.pixel(x, y);
            // Only opaque pixels that are not white become ink, so a glyph drawn in black on white
            // keeps only its black strokes.
            if (qAlpha(c) != 0 && (c & 0x00FFFFFF) != 0x00FFFFFF)
                ink.setPixel(x, y, 0xFF000000);
        }
    }
    auto tinted = [&](const QColor& color) {
        QImage t = ink;
        QPainter p(&t);
        // SourceIn keeps the ink's alpha and replaces its colour, giving a solid silhouette in the
        // colour passed in.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(t.rect(), color);
        return t;
    };
    // One pixel wider and taller than the glyph, to hold the highlight copy that is shifted down
    // and right.
    QImage result(glyph.width() + 1, glyph.height() + 1, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawImage(1, 1, tinted(vclColor(vclcolors::BtnHighlight)));
    // The shadow is drawn last and covers the highlight wherever they overlap, leaving highlight
    // showing only along the lower-right edges of the strokes.
    p.drawImage(0, 0, tinted(vclColor(vclcolors::BtnShadow)));
    return result;
}

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : VclControl<QWidget>(parent)
{
    resize(23, 22);
}

void SpeedButton::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

// Setting a glyph whose width is a whole multiple (1 to 4) of its height takes that many images;
// any other glyph keeps the number of images.
void SpeedButton::setGlyph(const Picture& picture)
{
    glyph_ = picture;
    const QSize s = picture.size();
    // A 64x16 picture gives 4 images and an 80x16 one (5) gives 1. A 40x16 picture is not a
    // multiple of its height and keeps the current count. A zero height skips the division.
    if (!picture.isNull() && s.height() > 0 && s.width() % s.height() == 0) {
        const int n = s.width() / s.height();
        numGlyphs_ = n >= 1 && n <= 4 ? n : 1;
    }
    update();
}

void SpeedButton::setNumGlyphs(int n)
{
    // Clamped to 1..4, which also keeps the slice division in placement and glyphImage off zero.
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

void SpeedButton::setFont(const FontDef& font)
{
    font_ = font;
    update();
}

void SpeedButton::setDown(bool down)
{
    down_ = down;
    update();
}

// The control's own Enabled decides, not its window's: a window disabled while a dialog is open
// shows its buttons as they are.
SpeedButton::State SpeedButton::state() const
{
    // Disabled is checked first, so a disabled button that is down still looks disabled; a mouse
    // press in progress shows over the group's down look.
    if (!enabled())
        return Disabled;
    if (pressedOver_)
        return Pressed;
    return down_ ? Exclusive : Up;
}

QRect SpeedButton::glyphRect() const
{
    return placement().glyph;
}

QRect SpeedButton::captionRect() const
{
    return placement().caption;
}

SpeedButton::Placement SpeedButton::placement() const
{
    // The content area sits inside the edge, which is one pixel wide when flat and two when
    // raised.
    const int edge = flat_ ? 1 : 2;
    const QRect client = rect().adjusted(edge, edge, -edge, -edge);
    const State s = state();
    const QPoint offset = s == Pressed || s == Exclusive ? QPoint(1, 1) : QPoint(0, 0);
    // One slice of the strip: a 64x16 glyph with 4 images gives a 16x16 glyph.
    const QSize glyphSize = glyph_.isNull() ? QSize(0, 0) : QSize(glyph_.width() / numGlyphs_, glyph_.height());
    const QSize textSize = caption_.isEmpty() ? QSize(0, 0)
                                              : QFontMetrics(font_.toQFont()).size(Qt::TextShowMnemonic, caption_);
    const bool sideBySide = layout_ == GlyphLeft || layout_ == GlyphRight;

    // Across the layout's direction both are centred, the odd pixel going right or down.
    QPoint glyphAt;
    QPoint textAt;
    if (sideBySide) {
        // Client height 18 and glyph 15 give (18-15+1)/2 = 2, so there are 2 pixels above the
        // glyph and 1 below.
        glyphAt.setY((client.height() - glyphSize.height() + 1) / 2);
        textAt.setY((client.height() - textSize.height() + 1) / 2);
    } else {
        glyphAt.setX((client.width() - glyphSize.width() + 1) / 2);
        textAt.setX((client.width() - textSize.width() + 1) / 2);
    }

    // Along it, margin and spacing place them.
    const int room = sideBySide ? client.width() : client.height();
    const int glyphLength = sideBySide ? glyphSize.width() : glyphSize.height();
    const int textLength = sideBySide ? textSize.width() : textSize.height();
    int margin = margin_;
    // With no caption or no glyph the gap between them is 0, so a lone item is positioned by
    // margin alone.
    int spacing = textSize.width() == 0 || glyphSize.width() == 0 ? 0 : spacing_;
    if (margin == -1) {
        if (spacing == -1) {
            // Margin and spacing are both -1, so the room is split in three: room 40, glyph 10 and
            // text 14 give a margin and spacing of 5, leaving 6 at the far end.
            margin = (room - glyphLength - textLength) / 3;
            spacing = margin;
        } else {
            // Centres the glyph and caption with the given spacing. The default button has 19
            // pixels of room, a 16-pixel glyph and no caption, so spacing is 0 and (19-16+1)/2
            // gives a margin of 2.
            margin = (room - (glyphLength + spacing + textLength) + 1) / 2;
        }
    } else if (spacing == -1) {
        // The spacing takes half of what is left after the fixed margin, the glyph and the text.
        spacing = (room - (margin + glyphLength) - textLength) / 2;
    }
    switch (layout_) {
    case GlyphLeft:
        glyphAt.setX(margin);
        textAt.setX(margin + glyphSize.width() + spacing);
        break;
    case GlyphRight:
        // GlyphRight measures the margin from the right side, and the caption goes to the glyph's
        // left; GlyphBottom mirrors this vertically.
        glyphAt.setX(client.width() - margin - glyphSize.width());
        textAt.setX(glyphAt.x() - spacing - textSize.width());
        break;
    case GlyphTop:
        glyphAt.setY(margin);
        textAt.setY(margin + glyphSize.height() + spacing);
        break;
    case GlyphBottom:
        glyphAt.setY(client.height() - margin - glyphSize.height());
        textAt.setY(glyphAt.y() - spacing - textSize.height());
        break;
    }
    // The pressed offset moves the glyph and the caption together, in client coordinates shifted
    // past the edge.
    const QPoint origin = client.topLeft() + offset;
    return {QRect(origin + glyphAt, glyphSize), QRect(origin + textAt, textSize)};
}

QImage SpeedButton::glyphImage(State s) const
{
    if (glyph_.isNull())
        return {};
    // Converted so that pixel() returns ARGB values whatever format the picture was loaded in.
    const QImage full = glyph_.image().convertToFormat(QImage::Format_ARGB32);
    const int w = full.width() / numGlyphs_;
    // The State values 0 to 3 index the slices; a state past the last slice uses slice 0, so with
    // two slices Pressed (2) shows the up image.
    const int index = int(s) < numGlyphs_ ? int(s) : 0;
    const QImage image = withTransparentColor(full.copy(index * w, 0, w, full.height()),
                                              full.pixel(0, full.height() - 1));
    // With two or more slices, Disabled (1) has its own image, so only a single-slice glyph is
    // embossed.
    return s == Disabled && numGlyphs_ == 1 ? embossed(image) : image;
}

void SpeedButton::drawFace(QPainter& p, State s) const
{
    const bool sunken = s == Pressed || s == Exclusive;
    const QColor face = vclColor(vclcolors::BtnFace);
    const QColor highlight = vclColor(vclcolors::BtnHighlight);
    const QColor shadow = vclColor(vclcolors::BtnShadow);
    if (!flat_) {
        p.fillRect(rect(), face);
        const QColor dark = vclColor(vclcolors::DkShadow3D);
        const QColor light = vclColor(vclcolors::Light3D);
        // A raised face has highlight and light at the top left and dark and shadow at the bottom
        // right; sunken swaps the outer ring to dark/highlight and the inner to shadow/light.
        if (sunken) {
            drawRing(p, rect(), dark, highlight);
            drawRing(p, rect().adjusted(1, 1, -1, -1), shadow, light);
        } else {
            drawRing(p, rect(), highlight, dark);
            drawRing(p, rect().adjusted(1, 1, -1, -1), light, shadow);
        }
    } else {
        // A transparent flat button paints no face, so the parent shows through everywhere but the
        // edge, glyph and caption.
        if (!transparent_)
            p.fillRect(rect(), face);
        if (sunken)
            drawRing(p, rect(), shadow, highlight);
        else if (hovered_ && s != Disabled)
            drawRing(p, rect(), highlight, shadow);
    }
    // A button held down in its group shows a checked face, except a flat one under the mouse.
    if (s == Exclusive && (!flat_ || !hovered_)) {
        const int edge = flat_ ? 1 : 2;
        const QRect inner = rect().adjusted(edge, edge, -edge, -edge);
        p.fillRect(inner, face);
        // Face first and then a highlight Dense4Pattern over it gives the dithered checked look
        // inside the edge.
        p.fillRect(inner, QBrush(highlight, Qt::Dense4Pattern));
    }
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const State s = state();
    drawFace(p, s);
    const Placement at = placement();
    const QImage glyph = glyphImage(s);
    // Drawn at the top-left of its rect; an embossed glyph is one pixel larger than the rect,
    // which placement sized by the slice.
    if (!glyph.isNull())
        p.drawImage(at.glyph.topLeft(), glyph);
    if (caption_.isEmpty())
        return;
    p.setFont(font_.toQFont());
    // The caption rect is exactly the text's measured size, so clipping is turned off to keep the
    // text from being cut.
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip;
    if (s == Disabled) {
        p.setPen(vclColor(vclcolors::BtnHighlight));
        // A disabled caption mirrors the embossed glyph: a highlight copy one pixel down and
        // right, then the shadow-coloured text over it.
        p.drawText(at.caption.translated(1, 1), flags, caption_);
        p.setPen(vclColor(vclcolors::BtnShadow));
    } else {
        p.setPen(vclColor(font_.color));
    }
    p.drawText(at.caption, flags, caption_);
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    // A press on a disabled button sets nothing, but the base class still receives the event.
    if (event->button() == Qt::LeftButton && enabled()) {
        pressed_ = true;
        pressedOver_ = true;
        update();
    }
    VclControl<QWidget>::mousePressEvent(event);
}

// While the button is held, it shows pressed only while the pointer is over it.
void SpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_) {
        // Only the widget's own rectangle counts as over; moving off and back on switches the
        // pressed look off and on.
        const bool over = rect().contains(event->position().toPoint());
        if (over != pressedOver_) {
            pressedOver_ = over;
            update();
        }
    }
    VclControl<QWidget>::mouseMoveEvent(event);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release clears the press wherever the pointer is, so the next paint shows the button up
    // or down by down_ alone.
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        pressedOver_ = false;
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

// A button hidden while it is held or under the mouse comes back up and without its hover edge.
void SpeedButton::hideEvent(QHideEvent* event)
{
    // No update is asked for here; the cleared flags take effect when the button is next painted.
    pressed_ = false;
    pressedOver_ = false;
    hovered_ = false;
    VclControl<QWidget>::hideEvent(event);
}

void SpeedButton::clicked()
{
    // A button of a group stays down; a lone button with AllowAllUp toggles.
    if (groupIndex_ != 0) {
        // A down grouped button rises only with AllowAllUp; without it, clicking a down button
        // leaves it down.
        if (down_ && allowAllUp_) {
            setDown(false);
        } else if (!down_) {
            if (parentWidget()) {
                // Only direct children of the same parent with an equal group index are released;
                // buttons under other parents keep their state.
                for (auto* sibling : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
                    if (sibling != this && sibling->groupIndex_ == groupIndex_)
                        sibling->setDown(false);
                }
            }
            setDown(true);
        }
    }
    // The click goes on in every branch, including when the down state did not change.
    click();
}
