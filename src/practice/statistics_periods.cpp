/*
 * Computes the date ranges and figures behind the statistics page. Each period is the half-open
 * range from periodStart to periodEnd, which effectivePeriodEnd clips so that it ends the day
 * after today. periodDays walks that range day by day, and dailySeconds turns it into seconds per
 * day through secondsOf; the total, the active days and the chart values for a month or a week are
 * built from that list. The year chart instead walks whole weeks from firstYearWeek and averages
 * each one. No function keeps state; each works from its arguments alone.
 */
#include "statistics_periods.h"

#include "practice_clock.h"

#include <algorithm>

namespace pv::stats {

namespace {

// The stored seconds of a day of the anchor's year; other years' days count as nothing.
qint64 secondsOf(const DayMap& yearData, const QDate& day, int year) {
    return day.year() == year ? yearData.value(PracticeClock::dayKey(day)) : 0;
}

} // namespace

QDate periodStart(Period period, const QDate& anchor) {
    switch (period) {
    case Period::Year:
        return QDate(anchor.year(), 1, 1);
    case Period::Month:
        return QDate(anchor.year(), anchor.month(), 1);
    case Period::Week:
        break;
    }
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. Example: Sunday 2025-03-09 moves by 1 − 7
    // = −6 days to Monday 2025-03-03.
    return anchor.addDays(1 - anchor.dayOfWeek());
}

QDate periodEnd(Period period, const QDate& anchor) {
    const QDate start = periodStart(period, anchor);
    switch (period) {
    case Period::Year:
        return start.addYears(1);
    case Period::Month:
        return start.addMonths(1);
    case Period::Week:
        break;
    }
    return start.addDays(7);
}

QDate effectivePeriodEnd(Period period, const QDate& anchor, const QDate& today) {
    // Adding one day to today keeps today inside the range. Example: with today on March 10, the
    // month of March ends at March 11 and covers the 1st to the 10th. A period that starts after
    // today yields an empty range.
    return std::min(periodEnd(period, anchor), today.addDays(1));
}

QDate firstYearWeek(int year) {
    const QDate first(year, 1, 1);
    // Example: 2025-01-01 is a Wednesday, so the first week begins on 2024-12-30.
    return first.addDays(1 - first.dayOfWeek());
}

QList<QDate> periodDays(Period period, const QDate& anchor, const QDate& today) {
    QList<QDate> days;
    const QDate end = effectivePeriodEnd(period, anchor, today);
    for (QDate day = periodStart(period, anchor); day < end; day = day.addDays(1))
        days.append(day);
    return days;
}

QDate shiftedAnchor(Period period, const QDate& anchor, int delta) {
    switch (period) {
    case Period::Year:
        return QDate(anchor.year() + delta, 1, 1);
    case Period::Month:
        // Moving from the 1st means addMonths never has to clamp a day such as the 31st.
        return QDate(anchor.year(), anchor.month(), 1).addMonths(delta);
    case Period::Week:
        break;
    }
    // The qint64 cast keeps 7 × delta from overflowing int.
    return anchor.addDays(7 * qint64(delta));
}

bool canGoBack(Period period, const QDate& anchor, const QList<int>& years) {
    if (years.isEmpty())
        return false;
    // Only the oldest year is checked, so years between it and today stay reachable even if they
    // have no log. Example: with years {2023, 2025}, the year 2023 cannot step back to 2022.
    return shiftedAnchor(period, anchor, -1).year() >=
           *std::min_element(years.begin(), years.end());
}

bool canGoForward(Period period, const QDate& anchor, const QDate& today) {
    // Moving forward is allowed once the period ends on or before today. Example: the week of
    // March 3 to 9 ends on March 10, so with today on March 10 it can move forward.
    return periodEnd(period, anchor) <= today;
}

QList<qint64> dailySeconds(const DayMap& yearData, Period period, const QDate& anchor,
                           const QDate& today) {
    QList<qint64> seconds;
    for (const QDate& day : periodDays(period, anchor, today))
        seconds.append(secondsOf(yearData, day, anchor.year()));
    return seconds;
}

QList<qint64> monthlySeconds(const DayMap& yearData, int year, const QDate& today) {
    QList<qint64> months;
    const QDate end = effectivePeriodEnd(Period::Year, QDate(year, 1, 1), today);
    for (QDate day(year, 1, 1); day < end; day = day.addDays(1)) {
        // A month is added when its first day is reached, so the list stops at the month holding
        // today.
        if (months.size() < day.month())
            months.append(0);
        months.last() = addSeconds(months.last(), secondsOf(yearData, day, year));
    }
    return months;
}

qint64 periodTotal(const DayMap& yearData, Period period, const QDate& anchor, const QDate& today) {
    qint64 total = 0;
    for (const qint64 seconds : dailySeconds(yearData, period, anchor, today))
        total = addSeconds(total, seconds);
    return total;
}

int activeDays(const DayMap& yearData, Period period, const QDate& anchor, const QDate& today) {
    const QList<qint64> seconds = dailySeconds(yearData, period, anchor, today);
    // Only days reaching the practice-day threshold count. Days with some practice below it do
    // not.
    return int(std::count_if(seconds.begin(), seconds.end(),
                             [](qint64 s) { return s >= PracticeClock::practiceDaySeconds; }));
}

qint64 dailyAverageSeconds(const DayMap& yearData, Period period, const QDate& anchor,
                           const QDate& today) {
    // The divisor is the number of calendar days up to today, practised or not. max(1, …) avoids
    // dividing by zero or a negative count for a period that starts after today. Example: 3,600 s
    // over 7 days gives 514, since integer division truncates.
    const qint64 days =
        periodStart(period, anchor).daysTo(effectivePeriodEnd(period, anchor, today));
    return periodTotal(yearData, period, anchor, today) / std::max<qint64>(1, days);
}

QList<double> chartValues(const DayMap& yearData, Period period, const QDate& anchor,
                          const QDate& today) {
    QList<double> values;
    if (period != Period::Year) {
        for (const qint64 seconds : dailySeconds(yearData, period, anchor, today))
            values.append(double(seconds) / 60.0);
        return values;
    }
    const int year = anchor.year();
    const QDate end = effectivePeriodEnd(period, anchor, today);
    // Days before 1 January are skipped, so the first week averages only its days in the year. A
    // week with no counted day adds no value.
    for (QDate week = firstYearWeek(year); week < end; week = week.addDays(7)) {
        double sum = 0;
        int count = 0;
        // The inner loop also stops at end, so the current week averages only the days up to
        // today.
        for (QDate day = week; day < week.addDays(7) && day < end; day = day.addDays(1)) {
            if (day.year() != year)
                continue;
            sum += double(secondsOf(yearData, day, year));
            ++count;
        }
        if (count > 0)
            values.append(sum / count / 60.0);
    }
    return values;
}

std::optional<int> highlightIndex(Period period, const QList<double>& values) {
    if (period != Period::Week || values.isEmpty())
        return std::nullopt;
    const auto best = std::max_element(values.begin(), values.end());
    // max_element returns the first of equal maxima. A week of all zeros gets no highlight.
    if (!(*best > 0))
        return std::nullopt;
    return int(best - values.begin());
}

QList<AxisMark> axisMarks(Period period, const QDate& anchor, int count) {
    QList<AxisMark> marks;
    const QDate start = periodStart(period, anchor);
    switch (period) {
    case Period::Week:
        for (int i = 0; i < count; ++i) {
            const QDate day = start.addDays(i);
            marks.append({i, QStringLiteral("%1/%2").arg(day.month()).arg(day.day())});
        }
        break;
    case Period::Month: {
        // Month labels use step 5 for 29 to 31 days and step 4 otherwise. 31 values give 1, 6, …,
        // 31. 30 values give 1, 6, …, 26 and then 30 is added. A month clipped to 10 days gives 1,
        // 5, 9 and then 10.
        const int step = count > 28 ? 5 : 4;
        for (int d = 1; d <= count; d += step)
            marks.append({d - 1, QString::number(d)});
        if (count > 0 && marks.last().index != count - 1)
            marks.append({count - 1, QString::number(count)});
        break;
    }
    case Period::Year: {
        const QDate firstWeek = firstYearWeek(anchor.year());
        for (int m = 1; m <= 12; ++m) {
            // Each month is labelled at the week holding its 15th. Example: in 2025 the first week
            // starts 2024-12-30, and January 15 lies 16 days later, which is position 2. Months
            // whose week has no value yet are left out.
            const qint64 position = firstWeek.daysTo(QDate(anchor.year(), m, 15)) / 7;
            if (position < count)
                marks.append({int(position), QString::number(m)});
        }
        break;
    }
    }
    return marks;
}

} // namespace pv::stats
