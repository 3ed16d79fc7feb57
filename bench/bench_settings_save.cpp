// Cost of one full settings save into the settings file, as the debounced save and the
// close handler run it on the window's thread.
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

} // namespace

BENCHMARK_MAIN();
