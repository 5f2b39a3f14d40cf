#include "platform/pixels/fit_scaling.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Weights are fixed point with 14 bits of fraction; the weights of one output pixel add up to
// exactly one.
constexpr int kWeightBits = 14;
constexpr int64_t kOne = int64_t(1) << kWeightBits;

// What each output pixel of one side takes of the source's: `count` source pixels from `first`,
// with their weights at `offset`.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;
    std::vector<int32_t> weights;
    int widest = 1;

    void add(int from, const std::vector<int32_t>& taken)
    {
        first.push_back(from);
        count.push_back(int(taken.size()));
        offset.push_back(int(weights.size()));
        weights.insert(weights.end(), taken.begin(), taken.end());
        widest = std::max(widest, int(taken.size()));
    }
};

Taps tapsOf(int source, int target)
{
    Taps taps;
    std::vector<int32_t> taken;
    for (int i = 0; i < target; ++i) {
        taken.clear();
        if (target < source) {
            // Output pixel i covers [i * source, (i + 1) * source) in units of which a source
            // pixel holds `target`; each source pixel weighs what it covers of that.
            const int64_t begin = int64_t(i) * source;
            const int64_t end = begin + source;
            const int from = int(begin / target);
            const int to = int((end + target - 1) / target);
            int64_t covered = 0;
            int64_t given = 0;
            for (int j = from; j < to; ++j) {
                covered += std::min<int64_t>(int64_t(j + 1) * target, end)
                           - std::max<int64_t>(int64_t(j) * target, begin);
                const int64_t upTo = (covered * kOne + source / 2) / source;
                taken.push_back(int32_t(upTo - given));
                given = upTo;
            }
            taps.add(from, taken);
        } else if (target > source) {
            // The output pixel's centre on the source, between the centres of two pixels.
            const int64_t at = std::max<int64_t>(0,
                                                 (int64_t(2 * i + 1) * source - target) * kOne / (int64_t(2) * target));
            const int j = int(at >> kWeightBits);
            const int32_t fraction = int32_t(at & (kOne - 1));
            if (j >= source - 1 || fraction == 0) {
                taken.push_back(int32_t(kOne));
                taps.add(std::min(j, source - 1), taken);
            } else {
                taken.push_back(int32_t(kOne - fraction));
                taken.push_back(fraction);
                taps.add(j, taken);
            }
        } else {
            taken.push_back(int32_t(kOne));
            taps.add(i, taken);
        }
    }
    return taps;
}

// One source row scaled across, with 8 bits more than the pixels' own.
void scaleRow(const uint8_t* source, const Taps& across, uint16_t* out)
{
    const int width = int(across.first.size());
    for (int i = 0; i < width; ++i) {
        const uint8_t* pixel = source + size_t(across.first[i]) * 4;
        const int32_t* weight = across.weights.data() + across.offset[i];
        int32_t sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < across.count[i]; ++k, pixel += 4) {
            for (int c = 0; c < 4; ++c)
                sum[c] += weight[k] * pixel[c];
        }
        for (int c = 0; c < 4; ++c)
            out[4 * i + c] = uint16_t((sum[c] + (1 << 5)) >> 6);
    }
}

// The output rows from `top` to `bottom`: each from the source rows it takes, scaled across once
// each and kept in a ring as long as an output row takes them.
void scaleBand(const SourceRow& sourceRow, const PixelRows& to, const Taps& across, const Taps& down, int top,
               int bottom)
{
    const int ringRows = down.widest;
    const size_t rowValues = size_t(to.size.width) * 4;
    std::vector<uint16_t> ring(rowValues * size_t(ringRows));
    std::vector<int32_t> sums(rowValues);
    int next = -1;  // the first source row not yet scaled across
    for (int y = top; y < bottom; ++y) {
        const int first = down.first[y];
        const int count = down.count[y];
        next = std::max(next, first);
        for (; next < first + count; ++next)
            scaleRow(sourceRow(next), across, ring.data() + size_t(next % ringRows) * rowValues);
        const int32_t* weight = down.weights.data() + down.offset[y];
        // Row by row over whole rows, which the compiler does many values at a time.
        int32_t* sum = sums.data();
        const uint16_t* row = ring.data() + size_t(first % ringRows) * rowValues;
        for (size_t v = 0; v < rowValues; ++v)
            sum[v] = weight[0] * row[v];
        for (int k = 1; k < count; ++k) {
            row = ring.data() + size_t((first + k) % ringRows) * rowValues;
            const int32_t w = weight[k];
            for (size_t v = 0; v < rowValues; ++v)
                sum[v] += w * row[v];
        }
        uint8_t* out = to.bytes + size_t(y) * to.stride;
        for (size_t v = 0; v < rowValues; ++v)
            out[v] = uint8_t((sum[v] + (1 << 21)) >> 22);
    }
}

}  // namespace

PixelSize bestFitSize(PixelSize picture, PixelSize box)
{
    if (picture.empty())
        return picture;
    const int64_t pw = picture.width;
    const int64_t ph = picture.height;
    const int64_t cw = box.width;
    const int64_t ch = box.height;
    const PixelSize byWidth{int(cw), int(cw * ph / pw)};
    const PixelSize byHeight{int(ch * pw / ph), int(ch)};
    if (pw > ph)
        return byWidth.height > ch ? byHeight : byWidth;
    return byHeight.width > cw ? byWidth : byHeight;
}

int jpegEighthsToCover(PixelSize stored, PixelSize target)
{
    for (int eighths = 1; eighths < 8; ++eighths) {
        const int width = int((int64_t(stored.width) * eighths + 7) / 8);
        const int height = int((int64_t(stored.height) * eighths + 7) / 8);
        if (width >= target.width && height >= target.height)
            return eighths;
    }
    return 8;
}

void scalePixels(const PixelRows& from, const PixelRows& to)
{
    if (from.size.empty() || to.size.empty())
        return;
    const Taps across = tapsOf(from.size.width, to.size.width);
    const Taps down = tapsOf(from.size.height, to.size.height);
    const SourceRow sourceRow = [&from](int row) { return from.bytes + size_t(row) * from.stride; };
    // A large picture is scaled in bands on several threads; each output row is the same
    // whichever band makes it.
    const int64_t work = int64_t(to.size.width) * to.size.height + int64_t(to.size.width) * from.size.height;
    const int bands = work < (int64_t(1) << 20) ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    std::vector<std::thread> threads;
    for (int band = 1; band < bands; ++band) {
        const int top = int(int64_t(to.size.height) * band / bands);
        const int bottom = int(int64_t(to.size.height) * (band + 1) / bands);
        threads.emplace_back(scaleBand, std::cref(sourceRow), std::cref(to), std::cref(across), std::cref(down), top,
                             bottom);
    }
    scaleBand(sourceRow, to, across, down, 0, int(int64_t(to.size.height) / bands));
    for (std::thread& thread : threads)
        thread.join();
}

void scalePixelRows(PixelSize from, const SourceRow& sourceRow, const PixelRows& to)
{
    if (from.empty() || to.size.empty())
        return;
    scaleBand(sourceRow, to, tapsOf(from.width, to.size.width), tapsOf(from.height, to.size.height), 0, to.size.height);
}
