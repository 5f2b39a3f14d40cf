#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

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

    // The kind a file name's extension gives, None for any other.
    static Kind kindOfFile(const QString& path);

    bool isNull() const { return frames_.isEmpty(); }
    Kind kind() const { return kind_; }
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    QImage image() const;  // the first frame
    bool isAnimated() const { return frames_.size() > 1; }
    int frameCount() const { return int(frames_.size()); }
    QImage frame(int index) const { return frames_.value(index); }
    int frameDelay(int index) const { return delays_.value(index, 100); }  // milliseconds

private:
    Kind kind_ = None;
    QList<QImage> frames_;
    QList<int> delays_;
};

// The picture of a file for a place of the given size: a JPEG is decoded at the largest reduced
// scale that still covers target, so large photos shown small load fast; other kinds load whole
// (the first frame of an animation). Fails as Picture::load does.
QImage loadPictureScaled(const QString& path, QSize target);
