#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <iomanip>
#include <ostream>

// Lets test failures print Qt strings as text, and pictures as what tells two apart: their size
// and format, their pixels (all of a small picture; of a larger one those at its corners and
// middle) and a checksum of all of them. Every test file that compares such values includes this,
// so that a test program prints them one way.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << ']';
}

inline void PrintTo(const QImage& image, std::ostream* os)
{
    if (image.isNull()) {
        *os << "a null image";
        return;
    }
    const auto pixel = [&](int x, int y) {
        *os << " (" << x << ',' << y << ")=#" << std::hex << std::setw(8) << std::setfill('0') << image.pixel(x, y)
            << std::dec << std::setfill(' ');
    };
    *os << image.width() << " x " << image.height() << " image of format " << int(image.format()) << ',';
    const int w = image.width();
    const int h = image.height();
    if (w * h <= 64) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                pixel(x, y);
        }
    } else {
        for (const QPoint at :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w / 2, h / 2), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            pixel(at.x(), at.y());
    }
    // The bytes of each line that hold pixels, not the padding after them.
    const qsizetype lineBytes = (qsizetype(w) * image.depth() + 7) / 8;
    size_t checksum = 0;
    for (int y = 0; y < h; ++y)
        checksum = qHashMulti(checksum, qHash(QByteArrayView(image.constScanLine(y), lineBytes)));
    *os << ", checksum " << std::hex << checksum << std::dec;
}
