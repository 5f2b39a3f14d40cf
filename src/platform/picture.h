#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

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

    // A picture the program draws itself, of a size known beforehand, drawn when it is first
    // asked for its pixels (when it shows, mostly): a window's built-in pictures cost nothing
    // until the window shows them. Its copies share the drawing.
    static Picture drawnWhenUsed(QSize size, Kind kind, std::function<QImage()> draw);

    // The kind a file name's extension gives, None for any other.
    static Kind kindOfFile(const QString& path);

    bool isNull() const { return !drawing_ && frames_.isEmpty(); }
    Kind kind() const { return kind_; }
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    QImage image() const;  // the first frame
    // A drawn picture has one frame.
    bool isAnimated() const { return !drawing_ && frames_.size() > 1; }
    int frameCount() const { return drawing_ ? 1 : int(frames_.size()); }
    QImage frame(int index) const { return frames().value(index); }
    int frameDelay(int index) const { return delays_.value(index, 100); }  // milliseconds

private:
    struct Drawing {
        QSize size;
        std::function<QImage()> draw;
        QImage drawn;
    };
    const QList<QImage>& frames() const;

    Kind kind_ = None;
    mutable QList<QImage> frames_;
    QList<int> delays_;
    // A picture not drawn yet.
    mutable std::shared_ptr<Drawing> drawing_;
};

// The picture of a file for a place of the given size: a JPEG is decoded at the largest reduced
// scale that still covers target, so large photos shown small load fast; other kinds load whole
// (the first frame of an animation). Fails as Picture::load does.
QImage loadPictureScaled(const QString& path, QSize target);
