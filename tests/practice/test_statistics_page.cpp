#include "core/manual_time.h"
#include "day_map_testing.h"
#include "practice/practice_store.h"
#include "practice/statistics_page.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

using namespace pv;

namespace {

// Wednesday 11 March 2026, noon.
QDateTime opening() {
    return QDateTime(QDate(2026, 3, 11), QTime(12, 0));
}

// The copy of the live map: this year's days, and last year's last day with a value the
// file no longer has, which a 2025 view must not show (2025 comes from its file).
DayMap liveCopy() {
    return {{"2025-12-31", 7200}, {"2026-01-01", 600},  {"2026-01-02", 30},
            {"2026-03-01", 900},  {"2026-03-09", 3600}, {"2026-03-11", 1800}};
}

// Year files, listed and read on request; reads can be held back and released one by one.
struct YearFiles {
    std::map<int, DayMap> files{
        {2025, DayMap{{"2025-06-02", 3000}, {"2025-12-29", 1200}, {"2025-12-31", 5400}}},
        {2023, DayMap{{"2023-01-02", 60}}}};
    bool hold = false;
    bool listingFails = false;
    QList<int> reads;
    std::vector<std::pair<int, Future<DayMap>>> held;

    PracticeYearSource source() {
        return {[this] {
                    if (listingFails)
                        return Future<QList<int>>::failure(QStringLiteral("no folder"));
                    QList<int> years;
                    for (auto it = files.rbegin(); it != files.rend(); ++it)
                        years.append(it->first);
                    return Future<QList<int>>::ready(years);
                },
                [this](int year) {
                    reads.append(year);
                    Future<DayMap> read;
                    if (hold)
                        held.push_back({year, read});
                    else
                        read.resolve(files.count(year) ? files.at(year) : DayMap{});
                    return read;
                }};
    }
    void release(int year) {
        for (auto& [y, read] : held)
            if (y == year && !read.isDone())
                read.resolve(files.count(year) ? files.at(year) : DayMap{});
    }
};

// Steps of a navigation script: y, m, w select a period; b and f press the arrows.
void run(StatsPageState& page, const QString& script) {
    for (const QChar step : script) {
        switch (step.toLatin1()) {
        case 'y':
            page.selectPeriod(0);
            break;
        case 'm':
            page.selectPeriod(1);
            break;
        case 'w':
            page.selectPeriod(2);
            break;
        case 'b':
            page.goBack();
            break;
        case 'f':
            page.goForward();
            break;
        }
    }
}

} // namespace

class TestStatisticsPage : public QObject {
    Q_OBJECT
private slots:
    // Where each way through the log ends, what the tiles and arrows show there, and how many
    // year files it took: only leaving the year shown reads one, and the current year never.
    void navigation_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("activeDays");
        QTest::addColumn<QString>("average");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("highlight");
        QTest::addColumn<int>("reads");
        QTest::addRow("opens on the current year")
            << ""
            << "2026" << true << false << "1:55" << 4 << "2M | 0.0H" << 11 << -1 << 0;
        QTest::addRow("current month up to the 11th")
            << "m"
            << "2026-03" << true << false << "1:45" << 3 << "10M | 0.2H" << 11 << -1 << 0;
        QTest::addRow("current week up to Wednesday")
            << "w"
            << "2026-03-09  \u2014  03-15" << true << false << "1:30" << 2 << "30M | 0.5H" << 3 << 0
            << 0;
        QTest::addRow("last year from its file, not from the live copy")
            << "b"
            << "2025" << true << true << "2:40" << 3 << "0M | 0.0H" << 53 << -1 << 1;
        QTest::addRow("a year between the files shows no practice")
            << "bb"
            << "2024" << true << true << "0:00" << 0 << "0M | 0.0H" << 53 << -1 << 2;
        QTest::addRow("the oldest file is as far back as it goes")
            << "bbbb"
            << "2023" << false << true << "0:01" << 1 << "0M | 0.0H" << 53 << -1 << 3;
        QTest::addRow("back and forward again needs no file for this year")
            << "bf"
            << "2026" << true << false << "1:55" << 4 << "2M | 0.0H" << 11 << -1 << 1;
        QTest::addRow("months back across New Year")
            << "mbbb"
            << "2025-12" << true << true << "1:50" << 2 << "4M | 0.1H" << 31 << -1 << 1;
        QTest::addRow("month view stops in January of the oldest year")
            << "m" + QString(45, 'b') << "2023-01" << false << true << "0:01" << 1 << "0M | 0.0H"
            << 31 << -1 << 3;
        QTest::addRow("forward ends with the period holding today")
            << "mbff"
            << "2026-03" << true << false << "1:45" << 3 << "10M | 0.2H" << 11 << -1 << 0;
        QTest::addRow("the week holding 1 January, seen from January")
            << "mbbw"
            << "2025-12-29  \u2014  01-04" << true << true << "0:10" << 1 << "2M | 0.0H" << 7 << 3
            << 0;
        QTest::addRow("the same week, seen from December")
            << "w" + QString(10, 'b') << "2025-12-29  \u2014  01-04" << true << true << "1:50" << 2
            << "16M | 0.3H" << 7 << 2 << 1;
        QTest::addRow("switching to Year keeps the anchor's year")
            << "mbbbby"
            << "2025" << true << true << "2:40" << 3 << "0M | 0.0H" << 53 << -1 << 1;
    }
    void navigation() {
        QFETCH(QString, script);
        QFETCH(QString, caption);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        QFETCH(QString, total);
        QFETCH(int, activeDays);
        QFETCH(QString, average);
        QFETCH(int, values);
        QFETCH(int, highlight);
        QFETCH(int, reads);
        ManualTime time(opening());
        YearFiles files;
        StatsPageState page(files.source(), time, liveCopy());
        QCOMPARE(page.years(), (QList<int>{2023, 2025, 2026}));
        run(page, script);
        QCOMPARE(page.caption(), caption);
        QCOMPARE(page.canGoBack(), back);
        QCOMPARE(page.canGoForward(), forward);
        QCOMPARE(page.totalText(), total);
        QCOMPARE(page.activeDays(), activeDays);
        QCOMPARE(page.dailyAverageText(), average);
        QCOMPARE(page.chartValues().size(), values);
        QCOMPARE(page.highlightIndex(), highlight);
        QCOMPARE(page.axisMarks().isEmpty(), false);
        QCOMPARE(page.showDots(), page.period() == 0);
        QCOMPARE(files.reads.size(), reads);
    }

    // A year read that arrives after a newer navigation is dropped, whichever way the newer
    // one went; until a read arrives the previous period stays on screen.
    void aLateReadNeverWins() {
        ManualTime time(opening());
        YearFiles files;
        files.hold = true;
        {
            StatsPageState page(files.source(), time, liveCopy());
            page.loadAnchor(QDate(2024, 6, 1));
            QVERIFY(page.loading());
            QCOMPARE(page.caption(), QString("2026"));
            page.loadAnchor(QDate(2025, 6, 1));
            files.release(2025);
            QCOMPARE(page.caption(), QString("2025"));
            QCOMPARE(page.totalText(), QString("2:40"));
            QVERIFY(!page.loading());
            files.release(2024); // overtaken: arrives last, shows nothing
            QCOMPARE(page.caption(), QString("2025"));
            QCOMPARE(page.totalText(), QString("2:40"));
        }
        files.held.clear();
        {
            // Overtaken by a step inside the year shown, which needs no read at all.
            StatsPageState page(files.source(), time, liveCopy());
            page.loadAnchor(QDate(2025, 6, 1));
            page.selectPeriod(1);
            page.goBack();
            QCOMPARE(page.caption(), QString("2026-02"));
            QVERIFY(!page.loading());
            files.release(2025);
            QCOMPARE(page.caption(), QString("2026-02"));
            QCOMPARE(page.anchor().year(), 2026);
        }
        {
            // The page closes while a read is under way; the read arrives to nobody.
            auto page = std::make_unique<StatsPageState>(files.source(), time, liveCopy());
            page->loadAnchor(QDate(2023, 6, 1));
            page.reset();
            files.release(2023);
        }
    }

    // Without a year listing only the current year can be visited: its months, not the
    // year before.
    void failedListingKeepsTheCurrentYear() {
        ManualTime time(opening());
        YearFiles files;
        files.listingFails = true;
        StatsPageState page(files.source(), time, liveCopy());
        QCOMPARE(page.years(), QList<int>{2026});
        QVERIFY(!page.canGoBack());
        run(page, "m" + QString(5, 'b'));
        QCOMPARE(page.caption(), QString("2026-01"));
        QVERIFY(!page.canGoBack());
        QVERIFY(files.reads.isEmpty());
    }

    void dailyAverageText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("45 minutes") << qint64(2700) << "45M | 0.8H";
        QTest::addRow("five hours over ten days") << qint64(1800) << "30M | 0.5H";
        QTest::addRow("nothing") << qint64(0) << "0M | 0.0H";
        QTest::addRow("half a minute rounds up") << qint64(30) << "1M | 0.0H";
        QTest::addRow("just under half a minute") << qint64(29) << "0M | 0.0H";
        QTest::addRow("a quarter of an hour's tenth rounds up") << qint64(900) << "15M | 0.3H";
        QTest::addRow("a whole long day") << qint64(90000) << "1500M | 25.0H";
    }
    void dailyAverageText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(StatsPageState::dailyAverageText(seconds), text);
    }

    // With the real log store: the listing skips what is no year file, an unreadable year
    // reads as a year without practice, and nothing is written.
    void readsTheLogStore() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto write = [&](const QString& name, const QByteArray& body) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(body);
        };
        write("practice_log_2024.json", R"({"2024-05-01":3600,"2024-05-02":59})");
        write("practice_log_2025.json", "not a log");
        write("practice_log_25.json", R"({"0025-01-01":60})");
        ManualTime time(opening());
        PracticeStore store(dir.path(), time);
        StatsPageState page(store, time, liveCopy());
        QCOMPARE(page.years(), (QList<int>{2024, 2025, 2026}));
        page.goBack();
        QCOMPARE(page.caption(), QString("2025"));
        QCOMPARE(page.totalText(), QString("0:00"));
        page.goBack();
        QCOMPARE(page.caption(), QString("2024"));
        QCOMPARE(page.totalText(), QString("1:00"));
        QCOMPARE(page.activeDays(), 1);
        QVERIFY(!page.canGoBack());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
        QFile damaged(dir.filePath("practice_log_2025.json"));
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), QByteArray("not a log"));
    }
};

QTEST_GUILESS_MAIN(TestStatisticsPage)
#include "test_statistics_page.moc"
