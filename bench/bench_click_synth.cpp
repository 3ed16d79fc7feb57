// Rendering cost of the sounds the metronome and the trainer hand to the engine.
#include "audio/click_synth.h"

#include <benchmark/benchmark.h>
#include <cstring>

using namespace pv;

namespace {

// The largest stage the trainer renders whole: 120 s at 400 BPM in 12/8 with
// thirty-second notes, every voice sounding.
MeasureSound worstStage() {
    MeasureSound m;
    m.bpm = 400;
    m.beats = 12;
    m.pulses = 8;
    m.levels = defaultLevels(TimeSignature::twelveEight);
    return m;
}

// 400 BPM for 120 s is 800 beats, 66.7 measures of 12/8; a stage holds whole measures,
// so 67 measures (120.6 s) is the longest the trainer can ask for.
constexpr int measuresIn120s = 67;

void BM_buildStepWav_worstStage(benchmark::State& state) {
    const MeasureSound m = worstStage();
    for (auto _ : state)
        benchmark::DoNotOptimize(ClickSynth::buildStepWav(m, measuresIn120s));
    state.counters["samples"] = double(ClickSynth::samplesPerMeasure(12, 400)) * measuresIn120s;
}
BENCHMARK(BM_buildStepWav_worstStage)->Unit(benchmark::kMillisecond);

// The floor: allocating and writing the stage's WAV image once.
void BM_writeWavBufferOnce(benchmark::State& state) {
    const size_t n = size_t(ClickSynth::samplesPerMeasure(12, 400)) * measuresIn120s;
    for (auto _ : state) {
        QByteArray wav(int(44 + 2 * n), Qt::Uninitialized);
        std::memset(wav.data(), 1, size_t(wav.size()));
        benchmark::DoNotOptimize(wav.data());
    }
}
BENCHMARK(BM_writeWavBufferOnce)->Unit(benchmark::kMillisecond);

// The straightforward way, for comparison: every measure mixed into one 64-bit buffer.
void BM_mixEveryMeasure_worstStage(benchmark::State& state) {
    const MeasureSound m = worstStage();
    for (auto _ : state)
        benchmark::DoNotOptimize(ClickSynth::encodeWav(ClickSynth::renderStep(m, measuresIn120s)));
}
BENCHMARK(BM_mixEveryMeasure_worstStage)->Unit(benchmark::kMillisecond);

void BM_buildMeasureWav_120_4_4(benchmark::State& state) {
    MeasureSound m; // 120 BPM, 4/4, quarter notes
    for (auto _ : state)
        benchmark::DoNotOptimize(ClickSynth::buildMeasureWav(m));
}
BENCHMARK(BM_buildMeasureWav_120_4_4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
