#include "audio/tone_synth.h"

#include <benchmark/benchmark.h>

// The celebration renders its popper on the user-interface thread when it plays.
static void BM_Popper(benchmark::State& state) {
    const int pops = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(pv::ClickSynth::buildPopperWav(pops));
}
BENCHMARK(BM_Popper)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
