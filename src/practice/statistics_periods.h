#pragma once

#include "day_map.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace pv::stats {

// The period arithmetic of the statistics page. Everything here counts in calendar days
// (QDate), never in spans of 24 hours: around a daylight-saving change a local day lasts 23
// or 25 hours, and stepping by elapsed time would show one day twice and skip another.
// Weeks start on Monday. `today` is the local date of "now"; the period holding it is the
// newest one that can be shown, and it ends with today.

enum class Period { Year, Month, Week };

// The first day of the period holding `anchor`.
QDate periodStart(Period period, const QDate& anchor);
// The first day after that period.
QDate periodEnd(Period period, const QDate& anchor);
// periodEnd, but no later than the day after today.
QDate effectivePeriodEnd(Period period, const QDate& anchor, const QDate& today);
// The Monday of the week holding 1 January of `year`; it may lie in the year before.
QDate firstYearWeek(int year);

// Every day shown for the period, each once, from its start up to today at the latest. A week
// crossing New Year lists all its days, although only those of the anchor's year hold values.
QList<QDate> periodDays(Period period, const QDate& anchor, const QDate& today);

// The anchor moved by `delta` periods: 1 January or the 1st of the month for a year or a
// month, the same weekday for a week.
QDate shiftedAnchor(Period period, const QDate& anchor, int delta);
// Back stays within the oldest of `years` (those with a log, plus the current one); forward
// reaches the period that holds today and no further.
bool canGoBack(Period period, const QDate& anchor, const QList<int>& years);
bool canGoForward(Period period, const QDate& anchor, const QDate& today);

// The figures below read `yearData`, the days of the anchor's year; days of any other year in
// it are ignored, so a week crossing New Year counts only the anchor's side. Sums saturate.

// Seconds of each day of periodDays(), 0 for a day without practice.
QList<qint64> dailySeconds(const DayMap& yearData, Period period, const QDate& anchor,
                           const QDate& today);
// Seconds of each month of the anchor's year up to today, January first.
QList<qint64> monthlySeconds(const DayMap& yearData, int year, const QDate& today);
qint64 periodTotal(const DayMap& yearData, Period period, const QDate& anchor, const QDate& today);
// Days of the period with at least PracticeClock::practiceDaySeconds.
int activeDays(const DayMap& yearData, Period period, const QDate& anchor, const QDate& today);
// The total over every calendar day of the period up to today, practised or not.
qint64 dailyAverageSeconds(const DayMap& yearData, Period period, const QDate& anchor,
                           const QDate& today);

// The chart: minutes per day for a month or a week; for a year, the average minutes per day
// of each week (from firstYearWeek), over those of its days that lie in the year and not
// after today.
QList<double> chartValues(const DayMap& yearData, Period period, const QDate& anchor,
                          const QDate& today);
// The week chart's best day: the first largest value, if it is above 0.
std::optional<int> highlightIndex(Period period, const QList<double>& values);

struct AxisMark {
    int index = 0;
    QString label;
    bool operator==(const AxisMark&) const = default;
};
// The labels under a chart of `count` values.
QList<AxisMark> axisMarks(Period period, const QDate& anchor, int count);

} // namespace pv::stats
