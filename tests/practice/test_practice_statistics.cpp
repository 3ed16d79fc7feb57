/*
 * Checks the period arithmetic of pv::stats: which calendar days a week, month or year view covers
 * up to today, how views move back and forward, and the totals, averages, chart values and axis
 * marks read from a DayMap of seconds keyed by PracticeClock::dayKey. periodDays, periodStart and
 * shiftedAnchor fix the days, and periodTotal, activeDays, dailyAverageSeconds, monthlySeconds and
 * chartValues then read the map over those days only. Many rows sit on the 2025 daylight-saving
 * weeks, so a day counted twice or lost shows up in a size or a total.
 */
#include "day_map_testing.h"
#include "practice/practice_clock.h"
#include "practice/statistics_periods.h"

#include <QSet>
#include <QTest>
#include <limits>

// Registering Period as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(pv::stats::Period)

using namespace pv;
using namespace pv::stats;

namespace {

QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// 1,000 seconds on every day of both daylight-saving weeks of 2025, 600 on New Year's Day,
// 30 (not a practice day) on 2 January, and last year's end, which a 2025 view must ignore.
DayMap yearData() {
    // Totals used below: 2025 holds 600 + 30 + 14 × 1,000 = 14,630 seconds on 15 days, and March
    // and October hold 7,000 each.
    DayMap days{
        {"2024-12-30", 5000}, {"2024-12-31", 5000}, {"2025-01-01", 600}, {"2025-01-02", 30}};
    // Both start dates are Mondays, so each loop fills exactly one Monday-to-Sunday week.
    for (const QDate& first : {d(2025, 3, 24), d(2025, 10, 20)})
        for (int i = 0; i < 7; ++i)
            days.insert(PracticeClock::dayKey(first.addDays(i)), 1000);
    return days;
}

} // namespace

class TestPracticeStatistics : public QObject {
    Q_OBJECT
private slots:
    // The test needs a zone that is UTC+2 on 30 March and UTC+1 on 26 October 2025; in any other
    // zone these checks fail, so the day lists are not passed untested.
    void initTestCase() {
        // The day lists must not depend on the zone, but the zone with the changes is the
        // one that would show a day twice or drop one.
        QCOMPARE(QDateTime(d(2025, 3, 30), QTime(12, 0)).offsetFromUtc(), 7200);
        QCOMPARE(QDateTime(d(2025, 10, 26), QTime(12, 0)).offsetFromUtc(), 3600);
    }

    // Each period lists every calendar day once, in order, from its start up to today.
    void periodDays_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("forward");
        // forward is the expected canGoForward result: true for a past period, false once the
        // period holds today.
        const auto M = Period::Month, W = Period::Week, Y = Period::Year;
        QTest::addRow("March, clocks forward on the 30th")
            << M << d(2025, 3, 15) << d(2025, 6, 1) << d(2025, 3, 1) << d(2025, 3, 31) << true;
        QTest::addRow("October, clocks back on the 26th")
            << M << d(2025, 10, 10) << d(2025, 12, 1) << d(2025, 10, 1) << d(2025, 10, 31) << true;
        QTest::addRow("week of the spring change")
            << W << d(2025, 3, 30) << d(2025, 4, 3) << d(2025, 3, 24) << d(2025, 3, 30) << true;
        QTest::addRow("week of the autumn change") << W << d(2025, 10, 22) << d(2025, 10, 27)
                                                   << d(2025, 10, 20) << d(2025, 10, 26) << true;
        // Only days up to today are listed: anchor 2 April with today Thursday 3 April gives 31
        // March to 3 April.
        QTest::addRow("current week after the spring change")
            << W << d(2025, 4, 2) << d(2025, 4, 3) << d(2025, 3, 31) << d(2025, 4, 3) << false;
        QTest::addRow("current week, today the autumn change")
            << W << d(2025, 10, 26) << d(2025, 10, 26) << d(2025, 10, 20) << d(2025, 10, 26)
            << false;
        // On a Monday the current week holds a single day.
        QTest::addRow("Monday") << W << d(2025, 3, 31) << d(2025, 3, 31) << d(2025, 3, 31)
                                << d(2025, 3, 31) << false;
        QTest::addRow("current month to the 11th")
            << M << d(2025, 3, 11) << d(2025, 3, 11) << d(2025, 3, 1) << d(2025, 3, 11) << false;
        QTest::addRow("February of a leap year")
            << M << d(2024, 2, 29) << d(2025, 1, 1) << d(2024, 2, 1) << d(2024, 2, 29) << true;
        // Weeks run Monday to Sunday across the year boundary, so 2 January 2025 falls in the week
        // of 30 December 2024.
        QTest::addRow("week across New Year")
            << W << d(2025, 1, 2) << d(2025, 6, 1) << d(2024, 12, 30) << d(2025, 1, 5) << true;
        QTest::addRow("leap year")
            << Y << d(2024, 7, 1) << d(2025, 3, 1) << d(2024, 1, 1) << d(2024, 12, 31) << true;
        QTest::addRow("current year")
            << Y << d(2025, 10, 26) << d(2025, 10, 26) << d(2025, 1, 1) << d(2025, 10, 26) << false;
    }
    void periodDays() {
        QFETCH(Period, period);
        QFETCH(QDate, anchor);
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, forward);
        const QList<QDate> days = stats::periodDays(period, anchor, today);
        // The size must equal the inclusive day count, so a repeated or skipped day fails here or
        // in the key set below.
        QCOMPARE(days.size(), first.daysTo(last) + 1);
        QCOMPARE(days.first(), first);
        QCOMPARE(days.last(), last);
        QSet<QString> keys;
        for (const QDate& day : days)
            keys.insert(PracticeClock::dayKey(day));
        QCOMPARE(keys.size(), days.size());
        // Even with an empty map, dailySeconds yields one entry per listed day.
        QCOMPARE(dailySeconds({}, period, anchor, today).size(), days.size());
        QCOMPARE(canGoForward(period, anchor, today), forward);
        if (period == Period::Week)
            QCOMPARE(days.first().dayOfWeek(), 1);
    }

    // Week by week through both changes and back: every week starts on a Monday, 7 days after
    // the one before, and the walk forward ends exactly at the week holding today.
    void walkingWeeks() {
        // Sixty weeks back from 5 November 2025 pass both 2025 changes and the autumn change of
        // 2024.
        const QDate today = d(2025, 11, 5);
        QDate anchor = today;
        QDate previousStart = periodStart(Period::Week, anchor);
        for (int i = 0; i < 60; ++i) {
            anchor = shiftedAnchor(Period::Week, anchor, -1);
            const QDate start = periodStart(Period::Week, anchor);
            QCOMPARE(start.dayOfWeek(), 1);
            QCOMPARE(start.daysTo(previousStart), 7);
            QCOMPARE(stats::periodDays(Period::Week, anchor, today).size(), 7);
            QVERIFY(canGoForward(Period::Week, anchor, today));
            previousStart = start;
        }
        int steps = 0;
        // Stepping forward must stop at the week holding today, Monday 3 November, after exactly
        // as many steps as were taken back.
        while (canGoForward(Period::Week, anchor, today)) {
            anchor = shiftedAnchor(Period::Week, anchor, 1);
            ++steps;
        }
        QCOMPARE(steps, 60);
        QCOMPARE(periodStart(Period::Week, anchor), d(2025, 11, 3));
    }

    void navigationLimits() {
        // The rows fit this rule: going back is allowed when the previous period starts in a
        // listed year, so from 2024 to 2023 yes, from January 2023 to December 2022 no, and an
        // empty list allows nothing.
        const QList<int> years{2025, 2023};
        QVERIFY(canGoBack(Period::Year, d(2024, 5, 1), years));
        QVERIFY(!canGoBack(Period::Year, d(2023, 5, 1), years));
        QVERIFY(canGoBack(Period::Month, d(2023, 2, 1), years));
        QVERIFY(!canGoBack(Period::Month, d(2023, 1, 31), years));
        QVERIFY(!canGoBack(Period::Week, d(2023, 1, 5), years));
        QVERIFY(!canGoBack(Period::Week, d(2025, 5, 1), {}));
        // shiftedAnchor lands on the first day of the target month or year, so 31 January minus
        // one month is 1 December, and 29 February 2024 plus one year is 1 January 2025.
        QCOMPARE(shiftedAnchor(Period::Month, d(2025, 1, 31), -1), d(2024, 12, 1));
        QCOMPARE(shiftedAnchor(Period::Month, d(2024, 12, 31), 1), d(2025, 1, 1));
        QCOMPARE(shiftedAnchor(Period::Year, d(2024, 2, 29), 1), d(2025, 1, 1));
    }

    void figures_data() {
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("active");
        QTest::addColumn<qint64>("average");
        QTest::addRow("week of the spring change")
            << Period::Week << d(2025, 3, 27) << d(2025, 12, 1) << qint64(7000) << 7
            << qint64(1000);
        // The average divides by every calendar day of the period, 31 for October, the 25-hour 26
        // October included.
        QTest::addRow("October, every calendar day counts")
            << Period::Month << d(2025, 10, 1) << d(2025, 12, 1) << qint64(7000) << 7
            << qint64(7000 / 31);
        // In the current month the divisor stops at today, which makes 26 days.
        QTest::addRow("current October up to the change")
            << Period::Month << d(2025, 10, 26) << d(2025, 10, 26) << qint64(7000) << 7
            << qint64(7000 / 26);
        // The week of 30 December 2024 totals only 2025's 600 + 30 seconds and has one active day,
        // yet its average still divides by all 7 days.
        QTest::addRow("week across New Year counts only its year")
            << Period::Week << d(2025, 1, 1) << d(2025, 12, 1) << qint64(630) << 1
            << qint64(630 / 7);
        // The year gives 14,630 seconds over 365 days; the 15 active days are 1 January and the 14
        // daylight-saving days.
        QTest::addRow("year") << Period::Year << d(2025, 6, 1) << d(2025, 12, 31) << qint64(14630)
                              << 15 << qint64(14630 / 365);
        // A period with no practice gives 0 for all three figures.
        QTest::addRow("past week without practice")
            << Period::Week << d(2025, 5, 7) << d(2025, 12, 1) << qint64(0) << 0 << qint64(0);
    }
    void figures() {
        QFETCH(Period, period);
        QFETCH(QDate, anchor);
        QFETCH(QDate, today);
        QFETCH(qint64, total);
        QFETCH(int, active);
        QFETCH(qint64, average);
        const DayMap days = yearData();
        QCOMPARE(periodTotal(days, period, anchor, today), total);
        QCOMPARE(activeDays(days, period, anchor, today), active);
        QCOMPARE(dailyAverageSeconds(days, period, anchor, today), average);
    }

    // In-memory values no file can hold saturate rather than wrap.
    void totalsDoNotOverflow() {
        const qint64 most = std::numeric_limits<qint64>::max();
        // Adding the two maximum values would overflow a qint64; periodTotal and monthlySeconds
        // stop at the maximum instead.
        const DayMap days{{"2025-03-03", most}, {"2025-03-04", most}, {"2025-03-05", 5}};
        QCOMPARE(periodTotal(days, Period::Week, d(2025, 3, 5), d(2025, 3, 9)), most);
        // With today on 2 April, four months are returned, January to April, and March is
        // saturated.
        QCOMPARE(monthlySeconds(days, 2025, d(2025, 4, 2)), (QList<qint64>{0, 0, most, 0}));
    }

    void monthlySecondsOfTheYear() {
        // With today on 22 October, ten months are returned, and October holds only 20 to 22
        // October, 3,000 seconds, because later days are not counted.
        QCOMPARE(monthlySeconds(yearData(), 2025, d(2025, 10, 22)),
                 (QList<qint64>{630, 0, 7000, 0, 0, 0, 0, 0, 0, 3000}));
        // Once today lies past the year, all 12 months appear.
        QCOMPARE(monthlySeconds(yearData(), 2025, d(2026, 1, 1)).size(), 12);
    }

    void chartValuesAndMarks() {
        const DayMap days = yearData();
        // The year chart: one value per week from the Monday before 1 January; the first week
        // averages 2025's five days only, the week of the spring change all seven.
        const QList<double> year = chartValues(days, Period::Year, d(2025, 6, 1), d(2026, 1, 9));
        // The 53 slots are Mondays from 30 December 2024; index 12 is the week of 24 March and
        // index 42 the week of 20 October, each at 1,000 seconds a day shown as minutes.
        QCOMPARE(year.size(), 53);
        QCOMPARE(year[0], 630.0 / 5 / 60);
        QCOMPARE(year[12], 1000.0 / 60);
        QCOMPARE(year[42], 1000.0 / 60);
        // Index 52, the week of 29 December 2025, has no data and reads 0.
        QCOMPARE(year[52], 0.0);
        // The year axis gets one mark per month, placed on the weekly slots and labelled with the
        // month number.
        const QList<AxisMark> yearMarks = axisMarks(Period::Year, d(2025, 6, 1), int(year.size()));
        QCOMPARE(yearMarks.size(), 12);
        QCOMPARE(yearMarks.first(), (AxisMark{2, "1"}));
        QCOMPARE(yearMarks[2], (AxisMark{10, "3"}));
        QCOMPARE(yearMarks.last(), (AxisMark{50, "12"}));

        // The current week on its Thursday: four values, the best day highlighted.
        QList<double> week = chartValues(days, Period::Week, d(2025, 3, 27), d(2025, 3, 27));
        QCOMPARE(week, (QList<double>{1000.0 / 60, 1000.0 / 60, 1000.0 / 60, 1000.0 / 60}));
        // When every value is equal, the first day is highlighted.
        QCOMPARE(highlightIndex(Period::Week, week), 0);
        QCOMPARE(axisMarks(Period::Week, d(2025, 3, 27), 4),
                 (QList<AxisMark>{{0, "3/24"}, {1, "3/25"}, {2, "3/26"}, {3, "3/27"}}));
        // Ties go to the earliest index, so index 2 wins over index 3; all zeros give no
        // highlight, and the month view gives none here even for a non-zero value.
        QCOMPARE(highlightIndex(Period::Week, {0, 2, 5, 5}), 2);
        QCOMPARE(highlightIndex(Period::Week, {0, 0}), std::nullopt);
        QCOMPARE(highlightIndex(Period::Month, {5}), std::nullopt);
    }

    // The rows show a step of 4 days up to 28 days and 5 days for 30 or 31, with the last day
    // always added, so 28 days end in 25 and 28.
    void monthMarks_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("labels");
        QTest::addRow("28 days") << 28 << QStringList{"1", "5", "9", "13", "17", "21", "25", "28"};
        QTest::addRow("30 days") << 30 << QStringList{"1", "6", "11", "16", "21", "26", "30"};
        QTest::addRow("31 days") << 31 << QStringList{"1", "6", "11", "16", "21", "26", "31"};
        QTest::addRow("11th of the month") << 11 << QStringList{"1", "5", "9", "11"};
        QTest::addRow("1st of the month") << 1 << QStringList{"1"};
    }
    void monthMarks() {
        QFETCH(int, count);
        QFETCH(QStringList, labels);
        QStringList actual;
        for (const AxisMark& mark : axisMarks(Period::Month, d(2025, 3, 1), count)) {
            // Each mark's index is its day of the month minus one.
            QCOMPARE(mark.index, mark.label.toInt() - 1);
            actual << mark.label;
        }
        QCOMPARE(actual, labels);
    }
};

// Runs the slots without a GUI application; the moc include supplies the meta-object code for the
// QObject class declared in this file.
QTEST_GUILESS_MAIN(TestPracticeStatistics)
#include "test_practice_statistics.moc"
