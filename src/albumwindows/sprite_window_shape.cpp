// The sprite window's shape: the window is cut to the pixels of its picture that differ from the
// picture's top-left colour.
#include "forms/tform29.h"

#include <QList>
#include <QRect>

namespace {

// The runs of pixels other than the key in one row, as [start, end) pairs.
QList<QPair<int, int>> rowRuns(const QRgb* line, int width, QRgb keyColour)
{
    QList<QPair<int, int>> runs;
    int x = 0;
    while (x < width) {
        if ((line[x] & 0x00FFFFFF) == keyColour) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && (line[x] & 0x00FFFFFF) != keyColour)
            ++x;
        runs.append({start, x});
    }
    return runs;
}

}  // namespace

void TForm29::Button1Click()
{
    const QImage picture = Image1->picture().image();
    if (picture.isNull())
        return;
    const QImage bitmap = picture.convertToFormat(QImage::Format_ARGB32);
    if (const std::optional<QRegion> region = BuildColourKeyRegion(bitmap, bitmap.pixel(0, 0)))
        setMask(*region);
}

std::optional<QRegion> TForm29::BuildColourKeyRegion(const QImage& bitmap, QRgb key)
{
    // The union of the runs of every column is the union of the runs of every row. Rows with the
    // same runs make one band, as a region keeps them, so the rectangles need no further merging.
    const QRgb keyColour = key & 0x00FFFFFF;
    QList<QRect> rects;
    QList<QPair<int, int>> band;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (const auto& [start, end] : band)
            rects.append(QRect(start, bandTop, end - start, bottom - bandTop));
    };
    for (int y = 0; y < bitmap.height(); ++y) {
        const QList<QPair<int, int>> runs = rowRuns(reinterpret_cast<const QRgb*>(bitmap.constScanLine(y)),
                                                    bitmap.width(), keyColour);
        if (y > 0 && runs == band)
            continue;
        closeBand(y);
        band = runs;
        bandTop = y;
    }
    closeBand(bitmap.height());
    if (rects.isEmpty())
        return std::nullopt;
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}
