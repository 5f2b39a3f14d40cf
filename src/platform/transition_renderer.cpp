/*
 * Turns a style and two pictures into frames. The constructor fits both pictures to one size as
 * 32-bit RGB and, for mask families, buildMask stores each pixel's turning moment once. frame()
 * clamps the progress and returns the old or new picture at the ends. Otherwise it hands the work
 * to composeMask, which takes each pixel from one picture by comparing its moment with a
 * threshold, or to composeMotion, which paints the pictures moved, scaled or blended. frame_ is
 * reused from call to call, and the returned reference points at it, so it changes with the next
 * call.
 */
#include "platform/transition_renderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using F = TransitionFamily;
using P = TransitionPlace;

constexpr double pi = std::numbers::pi;
// Moments 0 .. 1 are stored as 16-bit steps of 1 / 65535.
constexpr double maskScale = 65535.0;

QImage asSurfacePicture(const QImage& image, QSize size)
{
    // Format_RGB32 lets the mask code read and write each scan line as an array of QRgb.
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    if (result.size() == size)
        return result;
    // A picture of another size is placed at the top-left of a black canvas of the surface's size:
    // a larger one is cut at the right and bottom, and a smaller one leaves black there.
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(Qt::black);
    QPainter painter(&fitted);
    painter.drawImage(0, 0, result);
    return fitted;
}

// A point of the picture for a place: its middle, a corner or the middle of an edge.
QPointF anchorOf(P place, double w, double h)
{
    switch (place) {
    case P::Left:
        return {0, h / 2};
    case P::Right:
        return {w, h / 2};
    case P::Top:
        return {w / 2, 0};
    case P::Bottom:
        return {w / 2, h};
    case P::TopLeft:
        return {0, 0};
    case P::TopRight:
        return {w, 0};
    case P::BottomLeft:
        return {0, h};
    case P::BottomRight:
        return {w, h};
    case P::Centre:
        break;
    }
    return {w / 2, h / 2};
}

// The unit direction from the middle towards a place (-1, 0 or 1 each way).
QPoint directionOf(P place)
{
    switch (place) {
    case P::Left:
        return {-1, 0};
    case P::Right:
        return {1, 0};
    case P::Top:
        return {0, -1};
    case P::Bottom:
        return {0, 1};
    case P::TopLeft:
        return {-1, -1};
    case P::TopRight:
        return {1, -1};
    case P::BottomLeft:
        return {-1, 1};
    case P::BottomRight:
        return {1, 1};
    case P::Centre:
        break;
    }
    return {0, 0};
}

// The angle of a place on a clock face, clockwise from 12 o'clock.
double clockAngleOf(P place)
{
    switch (place) {
    case P::Right:
        return pi / 2;
    case P::Bottom:
        return pi;
    case P::Left:
        return 3 * pi / 2;
    // Top, the corners and the middle all start at 12 o'clock.
    default:
        return 0;
    }
}

// A well-mixed value 0 .. 1 for a cell and a seed, the same every time it is asked.
double cellNoise(quint32 a, quint32 b, quint32 seed)
{
    quint64 z = (quint64(a) << 32 | b) ^ (quint64(seed) * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits over 2^53 give a value in [0, 1) with no rounding, since a double holds 53
    // bits exactly.
    return double(z >> 11) / double(1ull << 53);
}

double fraction(double value)
{
    // Works for negative values too: -0.25 gives 0.75, which the clock shapes use to wrap an angle
    // into one turn.
    return value - std::floor(value);
}

quint16 toMask(double moment)
{
    // Truncates: a moment of 1 becomes 65535, and one of 0.5 becomes 32767.
    return quint16(std::clamp(moment, 0.0, 1.0) * maskScale);
}

// Fills a mask from a function of the pixel's place as fractions 0 .. 1 of the width and height
// (the pixel's middle), for the smooth shapes.
template <class Fn>
void fillSmooth(std::vector<quint16>& mask, int w, int h, Fn&& moment)
{
    for (int y = 0; y < h; ++y) {
        // Pixel middles: with h = 4 the rows sit at v = 0.125, 0.375, 0.625 and 0.875, so no pixel
        // lies exactly on 0 or 1.
        const double v = (y + 0.5) / h;
        quint16* row = mask.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            row[x] = toMask(moment((x + 0.5) / w, v));
    }
}

// Fills a mask from one moment per block of block x block pixels.
template <class Fn>
void fillBlocks(std::vector<quint16>& mask, int w, int h, int block, Fn&& moment)
{
    // Rounded up, so a partial block at the right or bottom still gets a moment; with w = 100 and
    // block = 32 there are 4 columns, and the last covers only x = 96 .. 99, which the std::min
    // calls below keep inside the row.
    const int columns = (w + block - 1) / block;
    const int rows = (h + block - 1) / block;
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < columns; ++bx) {
            const quint16 value = toMask(moment(bx, by, columns, rows));
            for (int y = by * block; y < std::min(h, (by + 1) * block); ++y) {
                quint16* row = mask.data() + size_t(y) * size_t(w);
                std::fill(row + bx * block, row + std::min(w, (bx + 1) * block), value);
            }
        }
    }
}

// The order of the blocks of a rectangular spiral walked clockwise from the top-left corner
// inward: rank[by * columns + bx].
std::vector<int> spiralRanks(int columns, int rows)
{
    std::vector<int> rank(size_t(columns) * size_t(rows), 0);
    int left = 0, top = 0, right = columns - 1, bottom = rows - 1, next = 0;
    auto put = [&](int x, int y) { rank[size_t(y) * size_t(columns) + size_t(x)] = next++; };
    while (left <= right && top <= bottom) {
        for (int x = left; x <= right; ++x)
            put(x, top);
        for (int y = top + 1; y <= bottom; ++y)
            put(right, y);
        // Without these checks a single remaining row or column would be numbered twice; for 3 x 2
        // blocks the ranks are 0 1 2 on the top row and 5 4 3 below.
        if (top < bottom) {
            for (int x = right - 1; x >= left; --x)
                put(x, bottom);
        }
        if (left < right) {
            for (int y = bottom - 1; y > top; --y)
                put(left, y);
        }
        ++left;
        ++top;
        --right;
        --bottom;
    }
    return rank;
}

// A picture coarsened into blocks of about the given size.
QImage pixelated(const QImage& image, int block)
{
    // Two nearest-neighbour scalings, down by the block factor and back up, turn each small pixel
    // into a flat block; the small size never drops below 1 x 1.
    if (block <= 1)
        return image;
    const QSize small(std::max(1, image.width() / block), std::max(1, image.height() / block));
    return image.scaled(small, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

bool isMaskTransition(TransitionFamily family)
{
    switch (family) {
    case F::Wipe:
    case F::Split:
    case F::Box:
    case F::Diamond:
    case F::Cross:
    case F::Blinds:
    case F::DiagonalBlinds:
    case F::Comb:
    case F::Checker:
    case F::Dissolve:
    case F::RandomBars:
    case F::Circle:
    case F::Clock:
    case F::Fan:
    case F::DoubleClock:
    case F::Spiral:
    case F::Snake:
    case F::Wave:
    case F::Rings:
        return true;
    default:
        return false;
    }
}

TransitionRenderer::TransitionRenderer(const TransitionStyle& style, const QImage& from, const QImage& to, quint32 seed)
    : style_(style), seed_(seed)
{
    // A missing new picture leaves the old one's size. A missing old picture becomes black of that
    // size, and a missing new one repeats the old, so the transition then shows no change.
    const QSize size = to.isNull() ? from.size() : to.size();
    from_ = asSurfacePicture(from.isNull() ? QImage(size, QImage::Format_RGB32) : from, size);
    if (from.isNull())
        from_.fill(Qt::black);
    to_ = asSurfacePicture(to.isNull() ? from_ : to, size);
    // composeMask and composeMotion write into frame_ while reading from_ and to_.
    frame_ = from_.copy();
    if (isMaskTransition(style_.family))
        buildMask();
}

const QImage& TransitionRenderer::frame(double progress)
{
    // The ends return the two pictures whole, so frames 0 and 1 match them exactly whatever the
    // effect; Immediate has no frames in between.
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress <= 0.0) {
        frame_ = from_;
        return frame_;
    }
    if (progress >= 1.0 || style_.family == F::Immediate) {
        frame_ = to_;
        return frame_;
    }
    if (isMaskTransition(style_.family))
        composeMask(progress);
    else
        composeMotion(progress);
    return frame_;
}

void TransitionRenderer::buildMask()
{
    const int w = to_.width();
    const int h = to_.height();
    // Starts all-zero, which is left as is for a zero-sized picture. Every family below keeps
    // moments in 0 .. 1, so a pixel turns once the progress passes its moment.
    mask_.assign(size_t(w) * size_t(h), 0);
    if (w == 0 || h == 0)
        return;
    const bool reverse = style_.reverse;
    const auto inOut = [reverse](double d) { return reverse ? 1.0 - d : d; };
    const P place = style_.place;
    // A size of 0 is taken as 1, which keeps the strip, cell and block divisions away from zero.
    const int n = std::max(1, style_.size);

    switch (style_.family) {
    case F::Wipe:
    case F::Wave: {
        const QPoint dir = directionOf(place);
        const double wobble = style_.family == F::Wave ? 0.08 : 0.0;
        fillSmooth(mask_, w, h, [&](double u, double v) {
            // The distance travelled by an edge moving away from the place.
            const double along = dir.x() == 0 ? 0.0 : (dir.x() < 0 ? u : 1.0 - u);
            const double down = dir.y() == 0 ? 0.0 : (dir.y() < 0 ? v : 1.0 - v);
            // Diagonal places average the two distances so d stays in 0 .. 1; for TopLeft, the
            // pixel at u = 0.25, v = 0.75 turns at 0.5. The middle has no direction and gives 0
            // everywhere.
            const double d = (dir.x() != 0 && dir.y() != 0) ? (along + down) / 2 : along + down;
            if (wobble == 0.0)
                return d;
            const double across = dir.x() != 0 ? v : u;
            // The straight distance is squeezed into wobble .. 1 - wobble, and a sine of the same
            // height with three periods across is added, so the wavy edge stays within 0 .. 1.
            return d * (1 - 2 * wobble) + wobble + wobble * std::sin(across * 2 * pi * 3);
        });
        break;
    }
    case F::Split:
        fillSmooth(mask_, w, h,
                   [&](double u, double v) { return inOut(std::abs((place == P::Left ? u : v) - 0.5) * 2); });
        break;
    // The larger axis distance gives squares around the middle.
    case F::Box:
        fillSmooth(mask_, w, h,
                   [&](double u, double v) { return inOut(std::max(std::abs(u - 0.5), std::abs(v - 0.5)) * 2); });
        break;
    // The summed distances give a diamond that reaches 1 only at the corners.
    case F::Diamond:
        fillSmooth(mask_, w, h, [&](double u, double v) { return inOut(std::abs(u - 0.5) + std::abs(v - 0.5)); });
        break;
    // The smaller axis distance makes both middle lines turn first, as a cross.
    case F::Cross:
        fillSmooth(mask_, w, h,
                   [&](double u, double v) { return inOut(std::min(std::abs(u - 0.5), std::abs(v - 0.5)) * 2); });
        break;
    case F::Blinds:
        // Each of the n strips runs 0 .. 1 inside itself, so all strips open together; with n = 6,
        // a pixel at u = 0.25 sits halfway into its strip and turns at 0.5. Right and Bottom count
        // from the far side, and Left and every other place count from the left.
        fillSmooth(mask_, w, h, [&](double u, double v) {
            switch (place) {
            case P::Right:
                return 1.0 - fraction(u * n);
            case P::Top:
                return fraction(v * n);
            case P::Bottom:
                return 1.0 - fraction(v * n);
            default:
                return fraction(u * n);
            }
        });
        break;
    case F::DiagonalBlinds:
        // u + v, or 1 - u + v when reversed, runs 0 .. 2; it is halved and cut into n diagonal
        // strips.
        fillSmooth(mask_, w, h, [&](double u, double v) { return fraction((reverse ? 1.0 - u + v : u + v) / 2 * n); });
        break;
    case F::Comb:
        fillSmooth(mask_, w, h, [&](double u, double v) {
            // The strip index comes from the row, or from the column when reversed; even strips
            // fill along the other axis one way and odd strips the other way.
            const int strip = int((reverse ? u : v) * n);
            const double along = reverse ? v : u;
            return strip % 2 == 0 ? along : 1.0 - along;
        });
        break;
    case F::Checker: {
        const double cell = n;
        for (int y = 0; y < h; ++y) {
            quint16* row = mask_.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x) {
                // Cells of one parity turn in the first half of the progress and the others in the
                // second, each filling across its cell, or down when reversed; with 32-pixel
                // cells, x = 48, y = 0 gives parity 1, within = 16.5 / 32 and a moment of about
                // 0.76.
                const int parity = (int(x / cell) + int(y / cell)) & 1;
                const double within = (reverse ? std::fmod(y + 0.5, cell) : std::fmod(x + 0.5, cell)) / cell;
                row[x] = toMask((parity + within) / 2);
            }
        }
        break;
    }
    case F::Dissolve:
        // One noise value per block, keyed by the seed, so the same seed gives the same dissolve.
        fillBlocks(mask_, w, h, n, [&](int bx, int by, int, int) { return cellNoise(bx, by, seed_); });
        break;
    case F::RandomBars:
        // Reversed gives one value per block column, otherwise one per block row.
        if (reverse)
            fillBlocks(mask_, w, h, n, [&](int bx, int, int, int) { return cellNoise(bx, 0, seed_); });
        else
            fillBlocks(mask_, w, h, n, [&](int, int by, int, int) { return cellNoise(0, by, seed_); });
        break;
    case F::Circle:
    case F::Rings: {
        const QPointF origin = anchorOf(place, w, h);
        // Distances are divided by the distance to the farthest corner, so the last pixels to turn
        // sit near 1 from any origin.
        double farthest = 0;
        for (const QPointF corner : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h)})
            farthest = std::max(farthest, std::hypot(corner.x() - origin.x(), corner.y() - origin.y()));
        const bool rings = style_.family == F::Rings;
        fillSmooth(mask_, w, h, [&](double u, double v) {
            const double d = std::hypot(u * w - origin.x(), v * h - origin.y()) / farthest;
            // Rings repeat the distance n times, so n bands open at once.
            return inOut(rings ? fraction(d * n) : d);
        });
        break;
    }
    case F::Clock:
    case F::Fan:
    case F::DoubleClock: {
        const double start = clockAngleOf(place);
        fillSmooth(mask_, w, h, [&](double u, double v) {
            // Clockwise from 12 o'clock on the screen, whose y grows downward.
            const double angle = std::atan2((u - 0.5) * w, -(v - 0.5) * h);
            // Subtracting the start and wrapping with fraction gives the share of a turn, 0 .. 1,
            // clockwise from the start hand; starting at 12, a pixel straight right of the middle
            // gives a quarter.
            double turn = fraction((angle - start) / (2 * pi));
            switch (style_.family) {
            case F::Fan:
                // The fan opens both ways from the start hand: a turn of 0.75 gives 0.5, and the
                // opposite side gives 1. Reverse is not applied here.
                return std::abs(turn <= 0.5 ? turn : turn - 1.0) * 2;
            case F::DoubleClock:
                // Two opposite hands each sweep half the circle.
                turn = fraction(turn * 2);
                break;
            default:
                break;
            }
            // Anticlockwise mirrors the turn but keeps 0 at 0, so pixels exactly on the start hand
            // stay first instead of jumping to 1.
            return reverse && turn > 0 ? 1.0 - turn : turn;
        });
        break;
    }
    case F::Spiral: {
        const int columns = (w + n - 1) / n;
        const int rows = (h + n - 1) / n;
        const std::vector<int> ranks = spiralRanks(columns, rows);
        const double count = double(ranks.size());
        fillBlocks(mask_, w, h, n, [&](int bx, int by, int, int) {
            // Ranks run from the top-left corner inward. Reversed, a block turns at rank / count,
            // walking the spiral inward; otherwise the order is flipped, so the innermost block
            // turns at 0 and the corner block at 1 - 1 / count. With 4 blocks: 0.75, 0.5, 0.25, 0.
            const double inward = ranks[size_t(by) * size_t(columns) + size_t(bx)] / count;
            return reverse ? inward : 1.0 - inward - 1.0 / count;
        });
        break;
    }
    case F::Snake:
        // Blocks are numbered along rows, with odd rows right to left, or down columns with odd
        // columns upward when reversed. Dividing by the count keeps every moment below 1.
        fillBlocks(mask_, w, h, n, [&](int bx, int by, int columns, int rows) {
            const double count = double(columns) * rows;
            if (reverse)
                return (bx * rows + (bx % 2 == 0 ? by : rows - 1 - by)) / count;
            return (by * columns + (by % 2 == 0 ? bx : columns - 1 - bx)) / count;
        });
        break;
    default:
        break;
    }
}

void TransitionRenderer::composeMask(double progress)
{
    // progress * 65536 makes a pixel turn once the progress passes its moment: at 0.5 the
    // threshold is 32768, and moments up to 32767 show the new picture. A moment of 65535 waits
    // for progress 1, which frame() handles.
    const int threshold = int(progress * (maskScale + 1));
    const int w = to_.width();
    for (int y = 0; y < to_.height(); ++y) {
        const QRgb* oldRow = reinterpret_cast<const QRgb*>(from_.constScanLine(y));
        const QRgb* newRow = reinterpret_cast<const QRgb*>(to_.constScanLine(y));
        const quint16* moments = mask_.data() + size_t(y) * size_t(w);
        QRgb* out = reinterpret_cast<QRgb*>(frame_.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = moments[x] < threshold ? newRow[x] : oldRow[x];
    }
}

void TransitionRenderer::composeMotion(double t)
{
    const int w = to_.width();
    const int h = to_.height();
    const QPoint dir = directionOf(style_.place);
    const QPointF anchor = anchorOf(style_.place, w, h);
    // Moves a picture by a share of its width and height towards the place: with place Left, w =
    // 800 and share 0.25, it lands at x = -200.
    const auto offset = [&](double share) { return QPoint(qRound(dir.x() * w * share), qRound(dir.y() * h * share)); };
    // The rectangle of a picture scaled by a share around the anchor, which stays in place.
    const auto scaledAround = [&](double share) {
        // With the anchor in the middle of an 800 x 600 picture and a share of 0.5, the rectangle
        // is 400 x 300 at 200, 150; with the anchor at a corner, the picture grows from that
        // corner.
        return QRectF(anchor.x() * (1 - share), anchor.y() * (1 - share), w * share, h * share).toRect();
    };

    QPainter p(&frame_);
    switch (style_.family) {
    case F::SlideIn:
        p.drawImage(0, 0, from_);
        // The new picture starts one whole picture away on the place's side and reaches its place
        // at t = 1.
        p.drawImage(offset(1 - t), to_);
        break;
    case F::SlideOut:
        p.drawImage(0, 0, to_);
        p.drawImage(offset(t), from_);
        break;
    case F::Push:
        // The old picture moves away from the place as the new one follows it in; with place Left,
        // w = 800 and t = 0.25, the old picture sits at x = 200 and the new one at -600.
        p.drawImage(offset(-t), from_);
        p.drawImage(offset(1 - t), to_);
        break;
    case F::ZoomIn:
        p.drawImage(0, 0, from_);
        p.drawImage(scaledAround(t), to_);
        break;
    case F::ZoomOut:
        p.drawImage(0, 0, to_);
        p.drawImage(scaledAround(1 - t), from_);
        break;
    case F::Stretch:
    case F::Squeeze: {
        const bool across = style_.place == P::Left || style_.place == P::Right;
        // grown is the new picture's extent along the place's axis. Stretch scales the new picture
        // into it over the unchanged old one, and Squeeze also scales the old picture into the
        // rest. Left, the corners and the middle all use the left edge.
        const int grown = qRound((across ? w : h) * t);
        QRect newRect;
        QRect oldRect;
        switch (style_.place) {
        case P::Right:
            newRect = QRect(w - grown, 0, grown, h);
            oldRect = QRect(0, 0, w - grown, h);
            break;
        case P::Top:
            newRect = QRect(0, 0, w, grown);
            oldRect = QRect(0, grown, w, h - grown);
            break;
        case P::Bottom:
            newRect = QRect(0, h - grown, w, grown);
            oldRect = QRect(0, 0, w, h - grown);
            break;
        default:
            newRect = QRect(0, 0, grown, h);
            oldRect = QRect(grown, 0, w - grown, h);
            break;
        }
        if (style_.family == F::Squeeze)
            p.drawImage(oldRect, from_);
        else
            p.drawImage(0, 0, from_);
        p.drawImage(newRect, to_);
        break;
    }
    case F::Fade:
        p.drawImage(0, 0, from_);
        p.setOpacity(t);
        p.drawImage(0, 0, to_);
        break;
    case F::FadeThroughBlack:
    case F::FadeThroughWhite:
        p.fillRect(frame_.rect(), style_.family == F::FadeThroughBlack ? Qt::black : Qt::white);
        // Opacity falls from 1 to 0 over the first half, fading the old picture into the colour,
        // then rises again with the new picture over the second half.
        p.setOpacity(t < 0.5 ? 1 - 2 * t : 2 * t - 1);
        p.drawImage(0, 0, t < 0.5 ? from_ : to_);
        break;
    case F::Pixelate: {
        // Blocks peak halfway through at a sixteenth of the longer side, at least 2; for 800 x 600
        // and t = 0.1 the block is 1 + qRound(0.2 * 49) = 11 pixels.
        const int largest = std::max(2, std::max(w, h) / 16);
        const double coarse = t < 0.5 ? 2 * t : 2 - 2 * t;
        p.drawImage(0, 0, pixelated(t < 0.5 ? from_ : to_, 1 + qRound(coarse * (largest - 1))));
        break;
    }
    case F::Flip: {
        p.fillRect(frame_.rect(), Qt::black);
        // The shown picture narrows, centred on black, to nothing at t = 0.5 and then widens
        // again; reversed, it flattens vertically instead.
        const double share = t < 0.5 ? 1 - 2 * t : 2 * t - 1;
        const QImage& shown = t < 0.5 ? from_ : to_;
        if (style_.reverse) {
            const int extent = qRound(h * share);
            p.drawImage(QRect(0, (h - extent) / 2, w, extent), shown);
        } else {
            const int extent = qRound(w * share);
            p.drawImage(QRect((w - extent) / 2, 0, extent, h), shown);
        }
        break;
    }
    default:
        // Shows the new picture for any progress above 0.
        p.drawImage(0, 0, t > 0 ? to_ : from_);
        break;
    }
}
