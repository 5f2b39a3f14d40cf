#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/font_spec.h"
#include "platform/picture.h"

// A speed button: a caption with an optional glyph, raised or flat, that can stay down.
class SpeedButton : public VclControl<QWidget> {
public:
    enum Layout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

    explicit SpeedButton(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    // The glyph; a picture whose width is 2 to 4 times its height holds that many states
    // (up, disabled, down, held) side by side. Its bottom-left pixel is the transparent colour.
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

    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);

    bool down() const { return down_; }
    void setDown(bool down);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index) { groupIndex_ = index; }
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool on) { allowAllUp_ = on; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void clicked() override;

private:
    QImage glyphState() const;

    QString caption_;
    Picture glyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    Layout layout_ = GlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    bool transparent_ = true;
    FontSpec font_;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
};

// A bitmap with its transparent colour (the bottom-left pixel) made see-through, as the system
// draws glyphs and transparent bitmaps.
QImage withTransparentCorner(const QImage& image);
