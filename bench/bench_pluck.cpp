#include "audio/tone_synth.h"
#include "tuner/tuner_model.h"

#include <benchmark/benchmark.h>

using namespace pv;

// The tuner renders a whole tone on the user-interface thread every 3.5 s; the longest is
// the bass's 5-second tone (220,500 samples). Goal: at most 5 ms.
static void BM_BassPluck(benchmark::State& state) {
    const PluckParameters bass = pluckParameters(TunerInstrument::bass);
    const double frequency = freqOf(int(state.range(0)), defaultRefHz);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ClickSynth::buildPluckWav(bass.brightness, bass.seconds, bass.decaySeconds, frequency));
}
// Low E of the 4-string bass and low B of the 5-string bass (the longest delay line).
BENCHMARK(BM_BassPluck)->Arg(28)->Arg(23)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
