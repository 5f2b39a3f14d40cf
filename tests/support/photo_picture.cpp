#include "support/photo_picture.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

QImage photoPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int texture = int(40 * std::sin(x * 0.21) * std::cos(y * 0.17));
            line[x] = qRgb(qBound(0, x * 255 / size.width() + texture, 255), qBound(0, y * 255 / size.height() - texture, 255),
                           qBound(0, 128 + int(90 * std::sin((x + y) * 0.03)), 255));
        }
    }
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 30));
    painter.drawEllipse(QRect(size.width() / 5, size.height() / 4, size.width() / 3, size.height() / 3));
    painter.setBrush(QColor(20, 30, 120));
    painter.drawRect(QRect(size.width() * 3 / 5, size.height() / 2, size.width() / 4, size.height() / 3));
    return image;
}

PictureDifference pictureDifference(const QImage& a, const QImage& b)
{
    PictureDifference difference;
    if (a.size() != b.size() || a.isNull()) {
        difference.mean = 255;
        difference.largest = 255;
        return difference;
    }
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            for (int channel : {std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))}) {
                total += channel;
                difference.largest = qMax(difference.largest, channel);
            }
        }
    }
    difference.mean = double(total) / (3.0 * first.width() * first.height());
    return difference;
}
