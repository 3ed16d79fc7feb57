// The statistics page with ten years of full logs (every day of every year practised): how
// long the page takes to open on the current year (listing the year files, taking the year
// out of the live copy, working out the figures and the chart), how long a step back into a
// year read from its file takes, and what one frame of the painted chart costs at the page's
// size, at 1x and 2x device pixels.
#include "core/manual_time.h"
#include "practice/practice_clock.h"
#include "practice/practice_store.h"
#include "practice/statistics_page.h"
#include "widgets/practice_chart.h"
#include "widgets/theme.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

constexpr int kNewestYear = 2026;
constexpr int kYears = 10;

// The last day of the newest year, so every year in the log is a whole one.
QDateTime lastDay() {
    return QDateTime(QDate(kNewestYear, 12, 31), QTime(20, 0));
}

DayMap fullYear(int year, QRandomGenerator& random) {
    DayMap days;
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
        days.insert(PracticeClock::dayKey(day), random.bounded(60, 4 * 3600));
    return days;
}

struct Log {
    QTemporaryDir dir;
    ManualTime time{lastDay()};
    PracticeStore store{dir.path(), time};
    DayMap liveCopy; // the last two years, as the live clock holds them

    Log() {
        QRandomGenerator random(7);
        DayMap all;
        for (int year = kNewestYear - kYears + 1; year <= kNewestYear; ++year) {
            const DayMap days = fullYear(year, random);
            all.insertAll(days);
            if (year >= kNewestYear - 1)
                liveCopy.insertAll(days);
        }
        // One save, as the program makes it: each save rewrites every year the store knows.
        if (store.save(all).failed())
            qFatal("cannot write the benchmark's log");
    }
};

Log& tenYears() {
    static Log instance;
    return instance;
}

void BM_OpenYearView(benchmark::State& state) {
    Log& l = tenYears();
    for (auto _ : state) {
        StatsPageState page(l.store, l.time, l.liveCopy);
        benchmark::DoNotOptimize(page.chartValues().size());
        if (page.years().size() != kYears)
            state.SkipWithError("not every year listed");
    }
}
BENCHMARK(BM_OpenYearView)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A step into an older year: its file is read and the year worked out.
void BM_OpenPastYear(benchmark::State& state) {
    Log& l = tenYears();
    StatsPageState page(l.store, l.time, l.liveCopy);
    int i = 0;
    for (auto _ : state) {
        const int year = kNewestYear - 1 - (i++ % (kYears - 1));
        page.loadAnchor(QDate(year, 6, 1));
        if (page.anchor().year() != year || page.activeDays() < 365)
            state.SkipWithError("the year did not load");
    }
}
BENCHMARK(BM_OpenPastYear)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One frame of the chart on the CPU raster engine, which a painted item draws into: the year
// chart with its dots, a month, and a week with its best day marked.
void BM_ChartFrame(benchmark::State& state) {
    Log& l = tenYears();
    StatsPageState page(l.store, l.time, l.liveCopy);
    page.selectPeriod(int(state.range(0)));
    page.loadAnchor(QDate(kNewestYear, 6, 18));
    QList<chart::Mark> marks;
    for (const stats::AxisMark& mark : page.axisMarks())
        marks.append({mark.index, mark.label});
    chart::Style style = chart::defaultStyle();
    style.showDots = page.showDots();
    const std::optional<int> highlight =
        page.highlightIndex() >= 0 ? std::optional(page.highlightIndex()) : std::nullopt;
    const double ratio = double(state.range(1));
    const QSizeF size(588, 490); // the chart inside its panel on the 640 × 780 window
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(QColor::fromRgba(theme::containerLow));
        QPainter painter(&image);
        chart::paint(painter, chart::layout(size, page.chartValues(), marks, highlight, style),
                     style);
    }
}
BENCHMARK(BM_ChartFrame)
    ->ArgsProduct({{0, 1, 2}, {1, 2}})
    ->ArgNames({"period", "dpr"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Text needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
