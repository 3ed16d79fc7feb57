// Cost of one full settings save into the settings file, as the debounced save and the
// close handler run it on the window's thread; and, without the disk, what walking the
// stored fields costs a save and a load.
#include "core/system_time.h"
#include "settings/json_file_store.h"
#include "settings/stored_settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

void BM_saveHomeSettings(benchmark::State& state) {
    QTemporaryDir dir;
    JsonFileStore store(dir.filePath("settings.json"), SystemTime::instance());
    HomeSettings settings;
    for (auto _ : state) {
        settings.bpm = settings.bpm == 120 ? 121 : 120;
        benchmark::DoNotOptimize(saveHomeSettings(settings, store).failed());
    }
}
BENCHMARK(BM_saveHomeSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_saveHomeSettingsInMemory(benchmark::State& state) {
    MemoryStore store;
    HomeSettings settings;
    for (auto _ : state) {
        settings.bpm = settings.bpm == 120 ? 121 : 120;
        benchmark::DoNotOptimize(saveHomeSettings(settings, store).failed());
    }
}
BENCHMARK(BM_saveHomeSettingsInMemory)->Unit(benchmark::kMicrosecond);

void BM_loadHomeSettings(benchmark::State& state) {
    MemoryStore store;
    saveHomeSettings(HomeSettings{}, store);
    for (auto _ : state)
        benchmark::DoNotOptimize(loadHomeSettings(store).bpm);
}
BENCHMARK(BM_loadHomeSettings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
