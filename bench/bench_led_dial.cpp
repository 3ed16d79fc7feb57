// Paint cost of one LED dial frame at 340 px while sound plays, on the CPU raster engine
// (what the software renderer and the painted item's texture both use).
#include "widgets/led_dial_painter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace pv::dial;

namespace {

DialFace playingFace(bool glowShader) {
    DialFace face;
    face.radius = 170.0;
    face.beats = 4;
    face.currentBeat = 0;
    face.levels = {3, 1, 1, 1};
    face.playLevel = 1.0;
    face.glowShader = glowShader;
    return face;
}

QImage target() {
    const double side = 340.0 + 2.0 * LedDialPainter::glowMargin(170.0);
    QImage image(static_cast<int>(side), static_cast<int>(side),
                 QImage::Format_ARGB32_Premultiplied);
    return image;
}

// A frame during a beat flash: only the flash level moved since the previous frame.
void BM_FlashFrame(benchmark::State& state) {
    DialFace face = playingFace(state.range(0) != 0);
    QImage image = target();
    LedDialPainter painter;
    int frame = 0;
    for (auto _ : state) {
        face.flash = 1.0 - (frame++ % 8) / 8.0;
        image.fill(Qt::transparent);
        QPainter p(&image);
        painter.paint(p, image.size(), face, 1.0);
    }
}
BENCHMARK(BM_FlashFrame)->Arg(0)->Arg(1)->ArgNames({"shader"})->Unit(benchmark::kMicrosecond);

// A frame where the sounding beat moved on: the resting ring is painted again; with the
// beat flash off (as by default) nothing else changes.
void BM_BeatFrame(benchmark::State& state) {
    DialFace face = playingFace(state.range(0) != 0);
    face.flash = state.range(1) != 0 ? 1.0 : 0.0;
    QImage image = target();
    LedDialPainter painter;
    int frame = 0;
    for (auto _ : state) {
        face.currentBeat = frame++ % 4;
        image.fill(Qt::transparent);
        QPainter p(&image);
        painter.paint(p, image.size(), face, 1.0);
    }
}
BENCHMARK(BM_BeatFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"shader", "flash"})
    ->Unit(benchmark::kMicrosecond);

// Every layer from scratch, for comparison with the cached frames above.
void BM_UncachedFrame(benchmark::State& state) {
    DialFace face = playingFace(false);
    QImage image = target();
    const QPointF c(image.width() / 2.0, image.height() / 2.0);
    int frame = 0;
    for (auto _ : state) {
        face.flash = 1.0 - (frame++ % 8) / 8.0;
        image.fill(Qt::transparent);
        QPainter p(&image);
        LedDialPainter::paintRing(p, c, face, LedDialPainter::RingPart::All);
        LedDialPainter::paintWheel(p, c, face);
        LedDialPainter::paintKnobRing(p, c, face);
        LedDialPainter::paintKnobBody(p, c, face);
    }
}
BENCHMARK(BM_UncachedFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
