#include "day_map_testing.h"
#include "practice/practice_clock.h"

#include <QTest>
#include <ctime>
#include <limits>

Q_DECLARE_METATYPE(pv::DayMap)

using namespace pv;
using namespace std::chrono_literals;

namespace {
QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}
QString key(int y, int m, int d) {
    return PracticeClock::dayKey(QDate(y, m, d));
}
} // namespace

class TestPracticeClock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The daylight-saving cases below need a zone that has daylight-saving time.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // The 15-second step goes to the day the tick falls on; a tick just after midnight
    // creates the new day and leaves the old one alone.
    void tickCountsIntoTheDayOfTheTick() {
        PracticeClock clock(DayMap{{key(2025, 3, 6), 600}});
        clock.tick(at(2025, 3, 6, 23, 59, 50));
        QCOMPARE(clock.lastActivity(), at(2025, 3, 6, 23, 59, 50));
        clock.tick(at(2025, 3, 7, 0, 0, 5));
        QCOMPARE(clock.secondsByDay(), (DayMap{{key(2025, 3, 6), 615}, {key(2025, 3, 7), 15}}));
        QCOMPARE(clock.sessionSeconds(), 30);
        QCOMPARE(clock.lastActivity(), at(2025, 3, 6, 23, 59, 50)); // only the first tick sets it
    }

    void snapshotIsACopy() {
        PracticeClock clock;
        clock.tick(at(2025, 3, 7));
        const DayMap copy = clock.snapshot();
        clock.tick(at(2025, 3, 7));
        QCOMPARE(copy.value(key(2025, 3, 7)), 15);
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 30);
    }

    void idleBoundary() {
        PracticeClock clock({}, PracticeClock::liveIdleAfter);
        const QDateTime touched = at(2025, 3, 7, 10, 0);
        QVERIFY(!clock.isIdle(touched.addSecs(100000))); // no activity recorded yet
        clock.touch(touched);
        QVERIFY(!clock.isIdle(touched.addMSecs(5328 * 1000 - 1)));
        QVERIFY(clock.isIdle(touched.addSecs(5328)));
        clock.stopAndRollback(touched.addSecs(6000));
        QVERIFY(!clock.isIdle(touched.addSecs(99999))); // a stopped clock is never idle

        PracticeClock testMode({}, PracticeClock::testModeIdleAfter);
        testMode.touch(touched);
        QVERIFY(testMode.isIdle(touched.addSecs(3600)));
    }

    // Last activity 22:00, ticks on until 00:30: the 9,000 idle seconds empty today (1,800)
    // and yesterday (7,200) completely, and the session goes back to zero.
    void rollbackAcrossMidnight() {
        PracticeClock clock(DayMap{{key(2025, 3, 5), 4000}});
        clock.touch(at(2025, 3, 6, 22, 0));
        for (QDateTime t = at(2025, 3, 6, 22, 0); t < at(2025, 3, 7, 0, 30); t = t.addSecs(15))
            clock.tick(t);
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 6)), 7200);
        QCOMPARE(clock.sessionSeconds(), 9000);
        clock.stopAndRollback(at(2025, 3, 7, 0, 30));
        QCOMPARE(clock.secondsByDay(), (DayMap{{key(2025, 3, 5), 4000}}));
        QCOMPARE(clock.sessionSeconds(), 0);
        QVERIFY(!clock.counting());

        // Nothing is counted until the next activity.
        clock.tick(at(2025, 3, 7, 0, 31));
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 0);
        clock.touch(at(2025, 3, 7, 0, 32));
        clock.tick(at(2025, 3, 7, 0, 32));
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 15);
    }

    void rollbackTakesOnlyTheIdleSeconds() {
        PracticeClock clock(DayMap{{key(2025, 3, 7), 3000}});
        clock.touch(at(2025, 3, 7, 10, 0));
        for (int i = 0; i < 200; ++i)
            clock.tick(at(2025, 3, 7, 10, 0));
        clock.stopAndRollback(at(2025, 3, 7, 10, 20, 0, 999)); // 1,200.999 s: whole seconds only
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 3000 + 3000 - 1200);
        QCOMPARE(clock.sessionSeconds(), 3000 - 1200);
    }

    // Only today and the three days before it are walked; the fifth day back keeps its
    // seconds even though counted idle time is left over.
    void rollbackStopsAfterFourDays() {
        DayMap days;
        for (int d = 1; d <= 7; ++d)
            days.insert(key(2025, 3, d), 1000);
        PracticeClock clock(days);
        clock.touch(at(2025, 3, 1, 12, 0));
        for (int i = 0; i < 400; ++i)
            clock.tick(at(2025, 3, 1, 12, 0));
        for (int d = 4; d <= 7; ++d)
            clock.tick(at(2025, 3, d, 12, 0));
        clock.stopAndRollback(at(2025, 3, 7, 12, 0));
        QCOMPARE(
            clock.secondsByDay(),
            (DayMap{{key(2025, 3, 1), 7000}, {key(2025, 3, 2), 1000}, {key(2025, 3, 3), 1000}}));
    }

    // The ticks stop while the machine sleeps: activity, three ticks, then the lid closed for
    // ten hours. Only the 45 counted seconds come back out, not the earlier days' practice.
    void rollbackAfterSuspendTakesOnlyCountedTime() {
        PracticeClock clock(
            DayMap{{key(2025, 3, 5), 3000}, {key(2025, 3, 6), 2000}, {key(2025, 3, 7), 1000}});
        const QDateTime active = at(2025, 3, 7, 21, 0);
        clock.touch(active);
        for (int i = 1; i <= 3; ++i)
            clock.tick(active.addSecs(15 * i));
        const QDateTime woken = active.addSecs(10 * 3600);
        QVERIFY(clock.isIdle(woken));
        clock.stopAndRollback(woken);
        QCOMPARE(
            clock.secondsByDay(),
            (DayMap{{key(2025, 3, 5), 3000}, {key(2025, 3, 6), 2000}, {key(2025, 3, 7), 1000}}));
        QCOMPARE(clock.sessionSeconds(), 0);

        // The next activity starts a fresh count: an earlier rollback takes nothing twice.
        clock.touch(woken);
        clock.tick(woken);
        clock.stopAndRollback(woken.addSecs(7200));
        QCOMPARE(clock.secondsOn(woken.date()), 0);
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 1000);
    }

    // A wall clock set back before the last activity leaves nothing to take back.
    void rollbackWithTheClockSetBack() {
        PracticeClock clock(DayMap{{key(2025, 3, 7), 900}});
        clock.touch(at(2025, 3, 7, 12, 0));
        clock.tick(at(2025, 3, 7, 12, 0));
        clock.stopAndRollback(at(2025, 3, 7, 11, 0));
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 915);
        QCOMPARE(clock.sessionSeconds(), 15);
        QVERIFY(!clock.counting());
    }

    void rollbackWithoutActivityOnlyStops() {
        PracticeClock clock(DayMap{{key(2025, 3, 7), 900}});
        clock.stopAndRollback(at(2025, 3, 7));
        QVERIFY(!clock.counting());
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 7)), 900);
    }

    void periods_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("week");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("average");
        // Sunday 2 March 2025 holds 50 seconds, Monday 3 to Saturday 8 hold 1, 2, 4, ..., 32
        // and Sunday 9 holds 33; 59, 60 and 3,000 on the 10th to 12th; 1 April holds 10,000.
        QTest::addRow("Monday counts Monday only")
            << at(2025, 3, 3, 8) << qint64(1) << qint64(51) << qint64(0);
        QTest::addRow("Sunday counts seven days")
            << at(2025, 3, 9, 23, 59) << qint64(96) << qint64(146) << qint64(0);
        QTest::addRow("average over practice days")
            << at(2025, 3, 12) << qint64(3119) << qint64(3265) << qint64(1530);
        QTest::addRow("a new month starts from zero")
            << at(2025, 4, 1) << qint64(10000) << qint64(10000) << qint64(10000);
    }
    void periods() {
        QFETCH(QDateTime, now);
        QFETCH(qint64, week);
        QFETCH(qint64, month);
        QFETCH(qint64, average);
        DayMap days;
        days.insert(key(2025, 3, 2), 50);
        for (int d = 3; d <= 8; ++d)
            days.insert(key(2025, 3, d), qint64(1) << (d - 3));
        days.insert(key(2025, 3, 9), 33);
        days.insert(key(2025, 3, 10), 59);
        days.insert(key(2025, 3, 11), 60);
        days.insert(key(2025, 3, 12), 3000);
        days.insert(key(2025, 4, 1), 10000);
        days.insert(key(2025, 2, 28), 50000); // last month
        const PracticeClock clock(days);
        QCOMPARE(clock.weekSeconds(now), week);
        QCOMPARE(clock.monthSeconds(now), month);
        QCOMPARE(clock.monthDailyAvgSeconds(now), average);
    }

    void streak_data() {
        QTest::addColumn<QList<int>>("secondsFromToday"); // today first, then each day back
        QTest::addColumn<int>("streak");
        QTest::addRow("unfinished today does not break it") << QList<int>{30, 60, 600, 61, 0} << 3;
        QTest::addRow("today counts once it is a practice day")
            << QList<int>{120, 60, 600, 61, 0} << 4;
        QTest::addRow("59 seconds end the streak") << QList<int>{120, 59, 600} << 1;
        QTest::addRow("a missing day ends the streak") << QList<int>{-1, 600, -1, 600} << 1;
        QTest::addRow("neither today nor yesterday") << QList<int>{0, 0, 600, 600} << 0;
    }
    void streak() {
        QFETCH(QList<int>, secondsFromToday);
        QFETCH(int, streak);
        const QDate today(2025, 3, 2);
        DayMap days;
        for (int i = 0; i < secondsFromToday.size(); ++i)
            if (secondsFromToday[i] >= 0)
                days.insert(PracticeClock::dayKey(today.addDays(-i)), secondsFromToday[i]);
        QCOMPARE(PracticeClock(days).streakDays(QDateTime(today, QTime(21, 0))), streak);
    }

    // Clocks go forward on 30 March 2025 (a 23-hour Sunday). At 00:30 on Monday, 24 hours of
    // elapsed time back would land on Saturday 23:30; the idle time must come off Sunday.
    void rollbackAcrossSpringForward() {
        PracticeClock clock(
            DayMap{{key(2025, 3, 29), 5000}, {key(2025, 3, 30), 2600}, {key(2025, 3, 31), 600}});
        clock.touch(at(2025, 3, 30, 23, 50));
        for (int i = 0; i < 160; ++i)
            clock.tick(at(2025, 3, 30, 23, 50));
        clock.stopAndRollback(at(2025, 3, 31, 0, 30));
        QCOMPARE(clock.secondsByDay(),
                 (DayMap{{key(2025, 3, 29), 5000}, {key(2025, 3, 30), 3200}}));
    }

    // Clocks go back on 26 October 2025 (a 25-hour Sunday). At 23:30 that Sunday, 24 hours
    // back is still Sunday and six times 24 hours back is Tuesday: every calendar day must
    // still count exactly once.
    void daysAcrossFallBack() {
        const QDateTime lateSunday = at(2025, 10, 26, 23, 30);
        QCOMPARE(lateSunday.offsetFromUtc(), 3600);
        DayMap days{{key(2025, 10, 19), 9000}, {key(2025, 10, 20), 1000}};
        for (int d = 21; d <= 26; ++d)
            days.insert(key(2025, 10, d), 100);
        days.insert(key(2025, 10, 22), 0); // Wednesday breaks the streak
        PracticeClock clock(days);
        QCOMPARE(clock.weekSeconds(lateSunday), 1000 + 5 * 100);
        QCOMPARE(clock.streakDays(lateSunday), 4);

        // Idle since Monday 23:00, counted all along on Monday: the walk empties Sunday,
        // Saturday, Friday and Thursday, and stops there.
        clock.touch(at(2025, 10, 20, 23, 0));
        for (int i = 0; i < 1000; ++i)
            clock.tick(at(2025, 10, 20, 23, 0));
        clock.stopAndRollback(lateSunday);
        QCOMPARE(clock.sessionSeconds(), 0);
        QCOMPARE(clock.secondsByDay(), (DayMap{{key(2025, 10, 19), 9000},
                                               {key(2025, 10, 20), 16000},
                                               {key(2025, 10, 21), 100},
                                               {key(2025, 10, 22), 0}}));
    }

    void dayKey_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("key");
        QTest::addRow("padded month and day") << QDate(2025, 3, 7) << "2025-03-07";
        QTest::addRow("two-digit month and day") << QDate(2025, 12, 31) << "2025-12-31";
        QTest::addRow("year padded to four digits") << QDate(999, 1, 2) << "0999-01-02";
    }
    void dayKey() {
        QFETCH(QDate, date);
        QFETCH(QString, key);
        QCOMPARE(PracticeClock::dayKey(date), key);
    }

    void formatHm_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << qint64(0) << "0:00";
        QTest::addRow("below a minute is never rounded up") << qint64(59) << "0:00";
        QTest::addRow("3599") << qint64(3599) << "0:59";
        QTest::addRow("3725") << qint64(3725) << "1:02";
        QTest::addRow("86399") << qint64(86399) << "23:59";
        QTest::addRow("90000") << qint64(90000) << "25:00";
        QTest::addRow("360000") << qint64(360000) << "100:00";
    }
    void formatHm() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(PracticeClock::formatHm(seconds), text);
    }

    void decode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DayMap>("expected");
        QTest::addRow("empty text") << "" << DayMap{};
        QTest::addRow("array") << "[1,2]" << DayMap{};
        QTest::addRow("invalid JSON") << "{\"2025-01-01\": 5" << DayMap{};
        QTest::addRow("number") << "42" << DayMap{};
        QTest::addRow("numeric text value")
            << R"({"2025-01-01":900,"2025-01-02":"60"})" << DayMap{};
        QTest::addRow("null value") << R"({"2025-01-01":null})" << DayMap{};
        QTest::addRow("nested value") << R"({"2025-01-01":{"a":1}})" << DayMap{};
        QTest::addRow("reals truncate toward zero")
            << R"({"2025-01-02": 90.7, "2025-01-01": 0.9, "2025-01-03": 1e3})"
            << DayMap{{"2025-01-02", 90}, {"2025-01-01", 0}, {"2025-01-03", 1000}};
        // The text's own order is kept, not sorted; keys are taken as they stand.
        QTest::addRow("order and odd keys")
            << " {\n \"2025-02-01\" : 5 , \"x\\\"y\" : 7, \"2024-12-31\": 900 }"
            << DayMap{{"2025-02-01", 5}, {"x\"y", 7}, {"2024-12-31", 900}};
        // Hand-edited values beyond one day's 0..90,000 seconds are limited to it, so no
        // later tick or sum can overflow.
        QTest::addRow("largest integer")
            << R"({"2025-01-01":9223372036854775807})" << DayMap{{"2025-01-01", 90000}};
        QTest::addRow("beyond 64 bits")
            << R"({"2025-01-01":123456789012345678901234})" << DayMap{{"2025-01-01", 90000}};
        QTest::addRow("1e308") << R"({"2025-01-01":1e308})" << DayMap{{"2025-01-01", 90000}};
        QTest::addRow("just over a day") << R"({"2025-01-01":90001,"2025-01-02":90000})"
                                         << DayMap{{"2025-01-01", 90000}, {"2025-01-02", 90000}};
        QTest::addRow("negative") << R"({"2025-01-01":-12.9,"2025-01-02":-9223372036854775808})"
                                  << DayMap{{"2025-01-01", 0}, {"2025-01-02", 0}};
        QTest::addRow("-1e308") << R"({"2025-01-01":-1e308})" << DayMap{{"2025-01-01", 0}};
        QTest::addRow("empty object") << "{}" << DayMap{};
    }
    void decode() {
        QFETCH(QString, text);
        QFETCH(DayMap, expected);
        QCOMPARE(PracticeClock::decode(text), expected);
    }

    // The worst stored days still tick and sum without wrapping.
    void sumsOfCappedDaysDoNotOverflow() {
        const QByteArray text = R"({"2025-03-03":1e308,"2025-03-04":9223372036854775807,)"
                                R"("2025-03-05":5e18})";
        PracticeClock clock(PracticeClock::decode(text));
        clock.tick(at(2025, 3, 4, 10, 0));
        QCOMPARE(clock.secondsOn(QDate(2025, 3, 4)), 90000);
        QCOMPARE(clock.weekSeconds(at(2025, 3, 5)), 3 * 90000);
        QCOMPARE(clock.monthSeconds(at(2025, 3, 5)), 3 * 90000);

        // A map built in memory with values no file can hold saturates instead of wrapping.
        const qint64 most = std::numeric_limits<qint64>::max();
        PracticeClock huge(DayMap{{key(2025, 3, 3), most - 5}, {key(2025, 3, 4), most}});
        huge.tick(at(2025, 3, 3, 10, 0));
        QCOMPARE(huge.secondsOn(QDate(2025, 3, 3)), most - 5);
        QCOMPARE(huge.weekSeconds(at(2025, 3, 4)), most);
        QVERIFY(huge.monthDailyAvgSeconds(at(2025, 3, 4)) > 0);
    }

    // A valid empty object is an empty log; a broken text is not.
    void tryDecodeTellsBrokenFromEmpty() {
        QVERIFY(PracticeClock::tryDecode("{}").has_value());
        QVERIFY(PracticeClock::tryDecode("").has_value());
        QVERIFY(!PracticeClock::tryDecode("{\"2025-01-01\":").has_value());
        QVERIFY(!PracticeClock::tryDecode("{\"2025-01-01\":true}").has_value());
    }

    // A year file keeps its good days around members it cannot use, whatever those hold:
    // texts with braces and quotes in them, nested lists and objects, literals.
    void decodeKeepingSkipsWhatIsNoNumber_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<DayMap>("days");
        QTest::addColumn<int>("skipped");
        QTest::addRow("numeric text among days")
            << QByteArray(R"({"2025-01-01":600,"2025-01-02":"1800","2025-01-03":60})")
            << DayMap{{"2025-01-01", 600}, {"2025-01-03", 60}} << 1;
        QTest::addRow("nested values")
            << QByteArray("{\"a\":{\"x\":\"}]\\\"{\"},\"2025-01-01\":60,"
                          "\"b\":[1,[2,{\"c\":[]}]],\"c\":null,\"d\":true,\"e\":false,"
                          "\"2025-01-02\":-0.5}")
            << DayMap{{"2025-01-01", 60}, {"2025-01-02", 0}} << 5;
        QTest::addRow("nothing usable") << QByteArray(R"({"2025-01-01":"60"})") << DayMap{} << 1;
        QTest::addRow("all good") << QByteArray(R"({"2025-01-01":60})")
                                  << DayMap{{"2025-01-01", 60}} << 0;
    }
    void decodeKeepingSkipsWhatIsNoNumber() {
        QFETCH(QByteArray, text);
        QFETCH(DayMap, days);
        QFETCH(int, skipped);
        const auto decoded = PracticeClock::decodeKeeping(text);
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->days, days);
        QCOMPARE(decoded->skipped, skipped);
        // The legacy value keeps its all-or-nothing rule.
        QCOMPARE(PracticeClock::tryDecode(text).has_value(), skipped == 0);
        QVERIFY(!PracticeClock::decodeKeeping("[1]"));
        QVERIFY(!PracticeClock::decodeKeeping("{\"2025-01-01\":"));
    }
};

QTEST_GUILESS_MAIN(TestPracticeClock)
#include "test_practice_clock.moc"
