#pragma once

#include "platform/controls/transparent_bitmap.h"
#include "platform/controls/vcl_control.h"
#include "platform/font_def.h"
#include "platform/picture.h"

// A speed button: a caption with an optional glyph, raised or flat, that can stay down.
//
// A raised button always shows its face and a two-pixel edge. A flat button shows a one-pixel
// edge only while the mouse is over it or it is down; while Transparent is on (the default) the
// window shows through it, otherwise it fills its face.
//
// The glyph and the caption are laid out inside the edge: with the glyph left or right of the
// caption both are centred vertically, with the glyph above or below both are centred
// horizontally. Margin is the distance from the edge to the glyph (-1 centres glyph and caption
// together), Spacing the distance between glyph and caption (-1 spreads them evenly); spacing
// counts only when there are both a glyph and a caption. A button that is down draws both one
// pixel down and right.
class SpeedButton : public VclControl<QWidget> {
public:
    enum Layout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };
    // The look the button draws: up, disabled, pressed by the mouse, held down in its group.
    enum State { Up, Disabled, Pressed, Exclusive };

    explicit SpeedButton(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    // The glyph; a picture whose width is 1 to 4 times its height holds that many images side
    // by side, one per state: up, disabled, pressed, held down. A state without its own image
    // shows the up image, except that a single image is drawn embossed when disabled. The
    // glyph's bottom-left pixel is its transparent colour.
    const Picture& glyph() const { return glyph_; }
    void setGlyph(const Picture& picture);
    int numGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int n);

    bool flat() const { return flat_; }
    void setFlat(bool on);
    Layout layout() const { return layout_; }
    void setLayout(Layout layout);
    int margin() const { return margin_; }
    void setMargin(int m);
    int spacing() const { return spacing_; }
    void setSpacing(int s);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    const FontDef& font() const { return font_; }
    void setFont(const FontDef& font);

    bool down() const { return down_; }
    void setDown(bool down);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index) { groupIndex_ = index; }
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool on) { allowAllUp_ = on; }

    State state() const;
    // Where the glyph and the caption are drawn in the current state (empty when there is none).
    QRect glyphRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void clicked() override;

private:
    struct Placement {
        QRect glyph;
        QRect caption;
    };
    Placement placement() const;
    QImage glyphImage(State state) const;
    void drawFace(QPainter& p, State state) const;

    QString caption_;
    Picture glyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    Layout layout_ = GlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    bool transparent_ = true;
    FontDef font_;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool pressed_ = false;      // the left button went down on the button and is held
    bool pressedOver_ = false;  // ... and the pointer is over the button
    bool hovered_ = false;
};
