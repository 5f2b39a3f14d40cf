#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/font_def.h"

// A text control that draws its caption in its font, on its colour unless transparent, and
// sizes itself to the caption while AutoSize is on.
//
// AutoSize takes effect when it is turned on and whenever the caption, the font, the word wrap
// or the accelerator rule changes; a size set in between stays until then. While ShowAccelChar is on (the default) an
// "&" underlines the character after it and "&&" shows one "&".
class Label : public VclControl<QWidget> {
public:
    enum Layout { Top, Center, Bottom };

    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    const FontDef& font() const { return font_; }
    void setFont(const FontDef& font);
    int color() const { return color_; }
    void setColor(int color);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    Layout layout() const { return layout_; }
    void setLayout(Layout l);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool showAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool on);

    // The size the caption, or another text, takes in the current font (what AutoSize gives).
    QSize textExtent() const { return textExtent(caption_); }
    QSize textExtent(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textFlags() const;
    void adjustBounds();

    QString caption_;
    FontDef font_;
    int color_;
    bool transparent_ = false;
    bool autoSize_ = true;
    Alignment alignment_ = Alignment::Left;
    Layout layout_ = Top;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};
