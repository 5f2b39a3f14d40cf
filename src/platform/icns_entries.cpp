#include "platform/icns_entries.h"

#include "platform/picture_format.h"

#include <QtEndian>

#include <array>
#include <utility>

namespace {

// The side of the picture each kind of entry holds; masks, tables of contents and names hold none.
int entrySide(QByteArrayView type)
{
    static constexpr std::array<std::pair<const char*, int>, 19> sides{{
        {"ics#", 16},  {"icm#", 16},  {"is32", 16},  {"icp4", 16},  {"ICN#", 32},   {"il32", 32},  {"icp5", 32},
        {"ic11", 32},  {"ich#", 48},  {"ih32", 48},  {"icp6", 64},  {"ic12", 64},   {"it32", 128}, {"ic07", 128},
        {"ic08", 256}, {"ic13", 256}, {"ic09", 512}, {"ic14", 512}, {"ic10", 1024},
    }};
    for (const auto& [name, side] : sides)
        if (type == QByteArrayView(name, 4))
            return side;
    return 0;
}

}  // namespace

QByteArray largestIcnsJpeg2000(const QByteArray& icns)
{
    if (!icns.startsWith("icns") || icns.size() < 8)
        return {};
    const qint64 end = qMin<qint64>(icns.size(), qFromBigEndian<quint32>(icns.constData() + 4));
    int bestSide = 0;
    QByteArray best;
    // A cut or damaged entry ends the walk: what comes after it cannot be placed.
    for (qint64 at = 8; at + 8 <= end;) {
        const qint64 length = qFromBigEndian<quint32>(icns.constData() + at + 4);
        if (length < 8 || at + length > end)
            break;
        const int side = entrySide(QByteArrayView(icns.constData() + at, 4));
        if (side > bestSide) {
            bestSide = side;
            best = icns.mid(at + 8, length - 8);
        }
        at += length;
    }
    return pictureFormatOf(best, QString()).name == "jp2" ? best : QByteArray();
}
