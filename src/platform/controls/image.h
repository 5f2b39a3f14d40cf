#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/picture.h"

#include <QTimer>

// A picture control: shows its picture at natural size, stretched, scaled down proportionally
// or centred, as its switches say; animated pictures play.
class Image : public VclControl<QWidget> {
public:
    explicit Image(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    void clearPicture() { setPicture(Picture()); }
    // Loads a picture file into the control; throws PlatformError when it cannot be loaded,
    // leaving the control as it was.
    void loadPicture(const QString& path);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool proportional() const { return proportional_; }
    void setProportional(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);
    // A transparent bitmap lets the window show through where it has its bottom-left colour.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    Align align() const { return align_; }
    void setAlign(Align align);

    // Where the picture is drawn inside the control.
    QRect destRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyAutoSize();
    void applyAlign();
    void nextFrame();
    QImage currentFrame() const;

    Picture picture_;
    QImage transparentCache_;
    int frame_ = 0;
    QTimer animation_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
    Align align_ = Align::None;
};
