/*
 * Declares a panel with a caption, a colour, an inner and an outer bevel, a bevel width and a
 * font. Each setter in panel.cpp stores its value and repaints.
 */
#pragma once

#include "platform/controls/bevel.h"
#include "platform/controls/vcl_control.h"
#include "platform/font_def.h"

#include <QFrame>

// A panel: a coloured area with beveled edges and an optional centred caption, holding controls.
class Panel : public VclControl<QFrame> {
public:
    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    int color() const { return color_; }
    void setColor(int c);
    Bevel bevelInner() const { return bevelInner_; }
    void setBevelInner(Bevel b);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel b);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    const FontDef& font() const { return font_; }
    void setFont(const FontDef& f);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    // A colour number converted by vclColor when painted; the constructor starts it at
    // vclcolors::BtnFace.
    int color_;
    Bevel bevelInner_ = Bevel::None;
    // A fresh panel shows one raised outer bevel, one pixel wide, and no inner bevel.
    Bevel bevelOuter_ = Bevel::Raised;
    int bevelWidth_ = 1;
    FontDef font_;
};
