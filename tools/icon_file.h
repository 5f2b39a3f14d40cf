#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// Windows icon (.ico) and cursor (.cur) files: an ICONDIR with one entry per image, each image a
// 32-bit bottom-up DIB with its AND mask. A cursor entry carries its hotspot where an icon entry
// carries planes and bit count.
struct IconImage {
    QImage image;    // at most 256 x 256; transparency from the alpha channel
    QPoint hotspot;  // cursors only
};

enum class IconKind { Icon = 1, Cursor = 2 };

QByteArray encodeIconFile(IconKind kind, const QList<IconImage>& images);
