#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/picture.h"

// The surface of the slideshow's picture transitions. It shows its picture on black, fitted as
// Stretch and StretchFine say: off, at its own size; Stretch with StretchFine, scaled up or down
// to fit with its proportions kept; Stretch alone, stretched over the whole surface. Center puts
// the picture in the middle. A new picture shows at once; the transition effects that lead to
// it belong to the slideshow.
class TransitionPicture : public VclControl<QWidget> {
public:
    explicit TransitionPicture(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool stretchFine() const { return stretchFine_; }
    void setStretchFine(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);

    Align align() const { return align_; }
    void setAlign(Align align);

    // Where the picture is drawn on the surface.
    QRect destRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool stretch_ = false;
    bool stretchFine_ = false;
    bool center_ = false;
    Align align_ = Align::None;
};
