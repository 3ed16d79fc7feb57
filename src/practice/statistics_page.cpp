/*
 * Drives the statistics page. StatsPageState keeps the period kind, the anchor date, the years
 * that can be visited and the days of the year held. Every change ends in refresh(), which
 * rebuilds the whole View through the stats:: functions, and then changed() is emitted. Navigation
 * runs from goBack or goForward into loadAnchor: a year already held, or the current year, is
 * shown at once from memory, and any other year is read by the load coroutine through
 * PracticeYearSource. Two RequestGuards keep year reads apart from the year listing, so each
 * finished request checks its own ticket before it touches the state.
 */
#include "statistics_page.h"

#include "practice_clock.h"
#include "practice_store.h"

#include <QVariantMap>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pv {

namespace {

// n ÷ d rounded, halves away from zero, without forming n + d / 2 (no overflow near the ends).
qint64 roundedDivision(qint64 n, qint64 d) {
    // Division truncates toward zero, so the remainder carries the sign of n, and d is taken as
    // positive. Example: n = 90, d = 60 gives 1 rest 30, and 60 ≥ 60 rounds to 2. n = −90 gives −1
    // rest −30 and rounds to −2.
    const qint64 quotient = n / d;
    const qint64 rest = n % d;
    if (2 * std::abs(rest) >= d)
        return quotient + (n < 0 ? -1 : 1);
    return quotient;
}

// Pads with zeros to a width of 2, so 3 becomes 03. Numbers with two or more digits pass
// unchanged.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// Both lambdas capture the store by reference, so the store must outlive the returned source and
// any StatsPageState built on it.
PracticeYearSource PracticeYearSource::of(const PracticeStore& store) {
    return {[&store] { return store.availableYears(); },
            [&store](int year) { return store.loadYear(year); }};
}

StatsPageState::StatsPageState(const PracticeStore& store, const Clock& clock, DayMap days,
                               QObject* parent)
    : StatsPageState(PracticeYearSource::of(store), clock, std::move(days), parent) {}

// The clock is kept only as a pointer, so it must outlive the state.
StatsPageState::StatsPageState(PracticeYearSource source, const Clock& clock, DayMap days,
                               QObject* parent)
    : QObject(parent), source_(std::move(source)), clock_(&clock), days_(std::move(days)) {
    // The current year needs no file, so the page shows it at once; the year list grows
    // when the listing arrives, and a listing that fails leaves the current year alone.
    anchor_ = today();
    // Seeding years_ with the current year gives canGoBack a non-empty list before the listing
    // finishes.
    years_ = {anchor_.year()};
    yearData_ = currentYearDays(anchor_.year());
    // refresh() runs before loadYears() starts, so the View is complete even if the listing
    // suspends.
    refresh();
    loadYears();
}

StatsPageState::~StatsPageState() = default;

QDate StatsPageState::today() const {
    return clock_->now().date();
}

QStringList StatsPageState::periodKeys() {
    return {QStringLiteral("statsPeriodYear"), QStringLiteral("statsPeriodMonth"),
            QStringLiteral("statsPeriodWeek")};
}

// The period values follow the enum order Year, Month, Week. A value out of range, or the period
// already shown, is ignored. The anchor is kept, so the year held still matches and no read is
// needed.
void StatsPageState::selectPeriod(int period) {
    if (period < int(stats::Period::Year) || period > int(stats::Period::Week) ||
        period == int(period_))
        return;
    period_ = stats::Period(period);
    refresh();
    emit changed();
}

void StatsPageState::goBack() {
    // The limits come from the last View. The shifted anchor is 1 January or the 1st of the month
    // for a year or a month, and the same weekday for a week.
    if (view_.canGoBack)
        loadAnchor(stats::shiftedAnchor(period_, anchor_, -1));
}

void StatsPageState::goForward() {
    if (view_.canGoForward)
        loadAnchor(stats::shiftedAnchor(period_, anchor_, 1));
}

Completion StatsPageState::loadAnchor(const QDate& anchor) {
    if (!anchor.isValid())
        return Completion::completed();
    // Whatever was asked for before is out of date from here on, even a read still under way.
    const RequestGuard::Ticket ticket = loads_.begin();
    const int year = anchor.year();
    // The days held belong to the year shown, even while another year is being read.
    if (year == anchor_.year()) {
        show(anchor, yearData_);
        return Completion::completed();
    }
    // The current year is rebuilt from days_ without a read, even when yearData_ holds another
    // year at that moment.
    if (year == today().year()) {
        show(anchor, currentYearDays(year));
        return Completion::completed();
    }
    // loading_ is set and announced before the read, while anchor_ and every figure still describe
    // the previous period.
    loading_ = true;
    emit changed();
    return load(anchor, ticket);
}

Async StatsPageState::load(QDate anchor, RequestGuard::Ticket ticket) {
    DayMap days;
    try {
        days = co_await source_.loadYear(anchor.year());
    } catch (const Error&) {
        // A year that cannot be read shows as a year without practice.
    }
    if (!ticket.current())
        co_return; // the page closed, or a newer navigation came meanwhile
    // show() also clears loading_. A failed read arrives here with empty days.
    show(anchor, std::move(days));
}

Async StatsPageState::loadYears() {
    const RequestGuard::Ticket ticket = listing_.begin();
    QList<int> years;
    try {
        years = co_await source_.availableYears();
    } catch (const Error&) {
        // Without a listing only the current year can be visited.
    }
    if (!ticket.current())
        co_return;
    // The current year is always added, whatever the listing returned. std::unique drops
    // duplicates only when they are adjacent, hence the sort first.
    years.append(today().year());
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    years_ = std::move(years);
    refresh();
    emit changed();
}

DayMap StatsPageState::currentYearDays(int year) const {
    // Only keys that begin with the year and a dash are copied, for example 2025- for 2025.
    const QString prefix = QString::number(year) + QLatin1Char('-');
    DayMap days;
    for (const auto& [key, seconds] : days_)
        if (key.startsWith(prefix))
            days.insert(key, seconds);
    return days;
}

void StatsPageState::show(const QDate& anchor, DayMap yearData) {
    anchor_ = anchor;
    yearData_ = std::move(yearData);
    loading_ = false;
    refresh();
    emit changed();
}

void StatsPageState::refresh() {
    // Today is read once here, so every figure in one View agrees on the same date.
    const QDate now = today();
    View view;
    view.caption = caption(period_, anchor_);
    view.canGoBack = stats::canGoBack(period_, anchor_, years_);
    view.canGoForward = stats::canGoForward(period_, anchor_, now);
    switch (period_) {
    case stats::Period::Year:
        view.totalLabelKey = QStringLiteral("statsYearTotal");
        break;
    case stats::Period::Month:
        view.totalLabelKey = QStringLiteral("statsMonth");
        break;
    case stats::Period::Week:
        view.totalLabelKey = QStringLiteral("statsWeek");
        break;
    }
    view.totalSeconds = stats::periodTotal(yearData_, period_, anchor_, now);
    view.activeDays = stats::activeDays(yearData_, period_, anchor_, now);
    view.dailyAverageSeconds = stats::dailyAverageSeconds(yearData_, period_, anchor_, now);
    view.chartValues = stats::chartValues(yearData_, period_, anchor_, now);
    // The marks are sized from the chart values just computed, so no mark points past the end of
    // the chart.
    view.axisMarks = stats::axisMarks(period_, anchor_, int(view.chartValues.size()));
    view.highlightIndex = stats::highlightIndex(period_, view.chartValues);
    view_ = std::move(view);
}

QString StatsPageState::totalText() const {
    return PracticeClock::formatHm(view_.totalSeconds);
}

QVariantList StatsPageState::axisMarkList() const {
    QVariantList marks;
    for (const stats::AxisMark& mark : view_.axisMarks)
        marks.append(QVariantMap{{QStringLiteral("index"), mark.index},
                                 {QStringLiteral("label"), mark.label}});
    return marks;
}

QString StatsPageState::caption(stats::Period period, const QDate& anchor) {
    switch (period) {
    case stats::Period::Year:
        return QString::number(anchor.year());
    case stats::Period::Month:
        return QString::number(anchor.year()) + QLatin1Char('-') + twoDigits(anchor.month());
    case stats::Period::Week:
        break;
    }
    const QDate first = stats::periodStart(period, anchor);
    // periodEnd is exclusive, hence the day before it. The end date shows only month and day.
    // Example: anchor 2025-01-01 gives 2024-12-30  —  01-05.
    const QDate last = stats::periodEnd(period, anchor).addDays(-1);
    return QString::number(first.year()) + QLatin1Char('-') + twoDigits(first.month()) +
           QLatin1Char('-') + twoDigits(first.day()) + QStringLiteral("  \u2014  ") +
           twoDigits(last.month()) + QLatin1Char('-') + twoDigits(last.day());
}

QString StatsPageState::dailyAverageText(qint64 seconds) {
    // Minutes and tenths of an hour are each rounded separately from the seconds. Example: 5,400 s
    // gives 90M | 1.5H, and 90 s gives 2M | 0.0H.
    const qint64 minutes = roundedDivision(seconds, 60);
    const qint64 tenths = roundedDivision(seconds, 360);
    // The sign is written separately because the digits come from the absolute value. Example:
    // −1,800 s gives −5 tenths, which prints as −30M | -0.5H.
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const qint64 size = std::abs(tenths);
    return QString::number(minutes) + QStringLiteral("M | ") + sign + QString::number(size / 10) +
           QLatin1Char('.') + QString::number(size % 10) + QLatin1Char('H');
}

} // namespace pv
