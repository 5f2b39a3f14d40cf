#pragma once

#include "platform/controls/vcl_control.h"
#include "platform/picture.h"

#include <QTimer>

// The size of a widget in the device pixels of its screen.
QSize deviceSizeOf(const QWidget* widget);

// A picture control: shows its picture at natural size, stretched, scaled proportionally or
// centred, as its switches say; animated pictures play while the control is on screen.
//
// AutoSize is a standing switch: while it is on the control takes its picture's size when the
// switch is turned on, whenever the picture changes and whenever a size is set; turning it off
// keeps the current size.
class Image : public VclControl<QWidget> {
public:
    explicit Image(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // Counts the pictures the control has been given, so that a picture decoded for it off the
    // window's thread can tell whether another came first.
    quint64 pictureSerial() const { return pictureSerial_; }
    void clearPicture() { setPicture(Picture()); }
    // Loads a picture file into the control; throws PlatformError when it cannot be loaded,
    // leaving the control as it was.
    void loadPicture(const QString& path);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    // Scales the picture keeping its aspect ratio: always when stretching, otherwise only a
    // picture wider or higher than the control, which is scaled down; a smaller one keeps its size.
    bool proportional() const { return proportional_; }
    void setProportional(bool on);
    bool center() const { return center_; }
    void setCenter(bool on);
    // A transparent bitmap lets the window show through where it has its bottom-left pixel's
    // colour. Pictures with their own transparency (PNG, GIF, icons) show it whatever this says.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    Align align() const { return align_; }
    void setAlign(Align align);

    // Sizes set while AutoSize is on give way to the picture's size.
    void setWidth(int w);
    void setHeight(int h);
    void setBounds(int l, int t, int w, int h);

    // Where the picture is drawn inside the control.
    QRect destRect() const { return destRectIn(size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyAutoSize();
    void syncAnimation();
    void nextFrame();
    void changed();
    QImage drawnFrame(const QRect& dest);
    // Where the picture is drawn inside a box of the control's size in some unit.
    QRect destRectIn(QSize box) const;

    Picture picture_;
    quint64 pictureSerial_ = 0;
    int frame_ = 0;
    QTimer animation_;
    // The frame as last drawn (keyed, scaled), so that a still picture is scaled once per size.
    QImage drawnCache_;
    int drawnCacheFrame_ = -1;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
    Align align_ = Align::None;
};
