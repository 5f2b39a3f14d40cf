#include "platform/transition_renderer.h"
#include "platform/transition_styles.h"

#include <QImage>

#include <benchmark/benchmark.h>

// A transition runs 25 frames 40 ms apart on the user-interface thread: each frame, and the start
// of a transition (which lays out the per-pixel moments of the mask effects), must stay well
// inside that on a full-HD screen.

namespace {

const QSize screen(1920, 1080);

QImage picture(int seed)
{
    QImage image(screen, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < screen.width(); ++x)
            line[x] = qRgb((x + seed) % 256, (y * 3 + seed) % 256, (x ^ y) % 256);
    }
    return image;
}

const QImage& oldPicture()
{
    static const QImage image = picture(0);
    return image;
}

const QImage& newPicture()
{
    static const QImage image = picture(97);
    return image;
}

// One frame halfway through a transition.
void frame(benchmark::State& state)
{
    TransitionRenderer renderer(transitionStyle(int(state.range(0))), oldPicture(), newPicture(), 1);
    double progress = 0.02;
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.frame(progress).constBits());
        progress = progress >= 0.98 ? 0.02 : progress + 0.04;
    }
}

// The start of a transition.
void start(benchmark::State& state)
{
    for (auto _ : state) {
        TransitionRenderer renderer(transitionStyle(int(state.range(0))), oldPicture(), newPicture(), 1);
        benchmark::DoNotOptimize(&renderer);
    }
}

// One of each kind of work: wipe, blinds, dissolve, circle, clock, spiral, slide, zoom, fade,
// pixelate.
#define STYLES Arg(1)->Arg(19)->Arg(47)->Arg(57)->Arg(67)->Arg(81)->Arg(95)->Arg(119)->Arg(145)->Arg(148)

BENCHMARK(frame)->STYLES->Unit(benchmark::kMillisecond);
BENCHMARK(start)->STYLES->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
