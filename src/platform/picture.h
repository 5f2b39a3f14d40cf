#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

// How a picture control lays its picture out: the control's size and its switches. The default
// layout draws a picture at its natural size.
struct PictureLayout {
    QSize box;  // the control's size; with autoSize the picture's own
    bool autoSize = false;
    bool stretch = false;
    bool proportional = false;

    // The size a picture of that natural size is drawn at. Scaled sizes are truncated to whole
    // pixels, computed from the exact ratio of the picture's sides.
    QSize drawnSize(QSize natural) const;
    // Where it is drawn in the box: at the top left, or centred, moved by half the free space
    // truncated toward zero.
    QRect drawnRect(QSize natural, bool centred) const;
};

// A picture as the system's picture objects hold one: a bitmap, a JPEG, a PNG, a GIF (possibly
// animated) or an icon. The kind is chosen by the file's extension without regard to case, as
// the system does: ".bmp", ".jpg" and ".jpeg", ".png", ".gif", ".ico"; another extension is
// refused with a clear message.
class Picture {
public:
    enum Kind { None, Bitmap, Jpeg, Png, Gif, Icon };

    Picture() = default;
    explicit Picture(const QImage& image, Kind kind = Bitmap);

    // Loads a file (stored, Windows-style or native path). A missing file, an unknown extension or
    // a file that cannot be decoded throws PlatformError with a clear message; never crashes.
    static Picture load(const QString& path);
    // Loads a file as a picture of the given kind, whatever its extension says; fails as load.
    static Picture load(const QString& path, Kind kind);
    // Loads a file for a control of that layout. A JPEG drawn smaller than its natural size is
    // decoded at the largest reduction that covers the drawn size, scaled smoothly to it; the file
    // is decoded again, unchanged since, when drawn larger (frameToDraw) or read whole (image),
    // else the rendition stands in. Other pictures load whole. Fails as load does. Safe on any
    // thread; the picture then belongs to the thread it is handed to.
    static Picture loadToShow(const QString& path, const PictureLayout& layout);

    // A picture the program draws itself, of a size known beforehand, drawn when it is first
    // asked for its pixels (when it shows, mostly): a window's built-in pictures cost nothing
    // until the window shows them. Its copies share the drawing.
    static Picture drawnWhenUsed(QSize size, Kind kind, std::function<QImage()> draw);

    // The kind a file name's extension gives, None for any other.
    static Kind kindOfFile(const QString& path);
    // The kind a file's first bytes show by their signature, whatever its name says; None for
    // other content and for a file that cannot be read.
    static Kind kindOfContent(const QString& path);

    bool isNull() const { return !drawing_ && frames_.isEmpty(); }
    Kind kind() const { return kind_; }
    QSize size() const;  // the natural size
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    QImage image() const;  // the first frame, whole
    // A drawn picture has one frame.
    bool isAnimated() const { return !drawing_ && frames_.size() > 1; }
    int frameCount() const { return drawing_ ? 1 : int(frames_.size()); }
    QImage frame(int index) const;
    int frameDelay(int index) const { return delays_.value(index, 100); }  // milliseconds
    // A frame with enough pixels to be drawn at size: the rendition made for the control it was
    // loaded for while that covers size, the whole frame otherwise.
    QImage frameToDraw(int index, QSize size) const;

private:
    struct WholeJpeg;
    struct Drawing {
        QSize size;
        std::function<QImage()> draw;
        QImage drawn;
    };
    const QList<QImage>& frames() const;

    Kind kind_ = None;
    mutable QList<QImage> frames_;  // a JPEG loaded to show: its rendition
    QList<int> delays_;
    // A JPEG loaded to show: its natural size and its bytes, decoded whole on first need.
    QSize natural_;
    std::shared_ptr<WholeJpeg> whole_;
    // A picture not drawn yet.
    mutable std::shared_ptr<Drawing> drawing_;
};

// The picture of a file for a place of the given size: a JPEG is decoded at the largest reduced
// scale that still covers target, so large photos shown small load fast; other kinds load whole
// (the first frame of an animation). Fails as Picture::load does.
QImage loadPictureScaled(const QString& path, QSize target);
