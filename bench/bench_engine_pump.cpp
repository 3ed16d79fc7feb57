// What feeding the main stream costs the UI thread: one pump every 20 ms queues a 50 ms
// chunk about every other time. Measured on the loopback mixer, with the mixing of the
// same stretch alone as the baseline; the difference is the pump.
#include "audio/metronome_engine.h"
#include "audio/openal_device.h"
#include "core/manual_time.h"

#include <benchmark/benchmark.h>

using namespace pv;
using namespace std::chrono_literals;

namespace {

struct Rig {
    ManualTime time;
    OpenAlDevice audio{OpenAlDevice::Mode::Loopback};
    MetronomeEngine engine{audio, time, time};
    explicit Rig(bool play) {
        engine.init();
        if (play) {
            MeasureSound m;
            m.bpm = 20;
            m.beats = 12;
            m.pulses = 4;
            m.levels = defaultLevels(TimeSignature::twelveEight);
            engine.play({TimelinePart::countIn(12, 20), TimelinePart::loop(m)});
            time.runDue();
        }
    }
};

// One pump period: the timer fires, then the mixer renders the 20 ms it covers.
void BM_pumpAndMix20ms(benchmark::State& state) {
    Rig r(true);
    for (auto _ : state) {
        r.time.advance(20ms);
        benchmark::DoNotOptimize(r.audio.render(882));
    }
}
BENCHMARK(BM_pumpAndMix20ms)->Unit(benchmark::kMicrosecond);

// The mixer alone, rendering a looping source of the same length.
void BM_mixOnly20ms(benchmark::State& state) {
    Rig r(false);
    MeasureSound m;
    m.bpm = 20;
    m.beats = 12;
    const Future<int> sound = r.audio.loadSound("loop.wav", ClickSynth::buildMeasureWav(m));
    r.audio.play(sound.await_resume(), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.audio.render(882));
}
BENCHMARK(BM_mixOnly20ms)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
