#pragma once

#include "platform/controls/group_box.h"
#include "platform/font_def.h"

// A flat group box, as the flat component pack draws one: its face in its colour, a one-pixel
// frame in the border colour, broken at the top-left by the caption in the caption's font and
// colour.
class FlatGroupBox : public GroupBox {
public:
    explicit FlatGroupBox(QWidget* parent = nullptr);

    const FontDef& captionFont() const { return font_; }
    void setCaptionFont(const FontDef& font);
    int color() const { return color_; }
    void setColor(int color);
    int borderColor() const { return borderColor_; }
    void setBorderColor(int color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FontDef font_;
    int color_;
    int borderColor_;
};
