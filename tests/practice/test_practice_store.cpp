#include "core/file_size_limit.h"
#include "core/manual_time.h"
#include "core/odd_entries.h"
#include "day_map_testing.h"
#include "practice/practice_clock.h"
#include "practice/practice_store.h"
#include "settings/key_value_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(pv::DayMap)

using namespace pv;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// A year as long as a real one: 322 practice days from 1 January.
DayMap longYear(int year) {
    DayMap days;
    for (int i = 0; i < 322; ++i)
        days.insert(PracticeClock::dayKey(QDate(year, 1, 1).addDays(i)), 600 + i);
    return days;
}

} // namespace

class TestPracticeStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ManualTime time{QDateTime(QDate(2025, 3, 2), QTime(12, 0))};

    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(path(name));
    }

    // Each year's file holds only its own days, compact and in map order; keys without a
    // numeric year are written nowhere.
    void twoYearsInOneMap() {
        const PracticeStore store(dir.path(), time);
        const DayMap days{{"2024-12-30", 100}, {"2025-01-02", 200}, {"2024-12-31", 300},
                          {"abc", 5},          {"20x5-01-01", 7},   {"2025-01-01", 45}};
        QVERIFY(store.save(days).isDone());
        QCOMPARE(filesIn(dir.path()),
                 (QStringList{"practice_log_2024.json", "practice_log_2025.json"}));
        QCOMPARE(readFile(path("practice_log_2024.json")),
                 QByteArray(R"({"2024-12-30":100,"2024-12-31":300})"));
        QCOMPARE(readFile(path("practice_log_2025.json")),
                 QByteArray(R"({"2025-01-02":200,"2025-01-01":45})"));
        QCOMPARE(valueOf(store.loadYear(2025)), (DayMap{{"2025-01-02", 200}, {"2025-01-01", 45}}));
        QCOMPARE(valueOf(store.loadYear(2023)), DayMap{});
    }

    // Counting past midnight into a new year: the next save creates the new year's file and
    // keeps rewriting the old one while its days are in memory.
    void newYearSave() {
        ManualTime eve{QDateTime(QDate(2025, 12, 31), QTime(23, 59, 40))};
        const PracticeStore store(dir.path(), eve);
        MemoryStore settings;
        PracticeClock clock(valueOf(store.loadInitial(settings)));
        clock.touch(eve.now());
        clock.tick(eve.now());
        store.save(clock.snapshot());
        QCOMPARE(filesIn(dir.path()), QStringList{"practice_log_2025.json"});
        eve.advance(std::chrono::seconds(30));
        clock.tick(eve.now());
        store.save(clock.snapshot());
        QCOMPARE(readFile(path("practice_log_2025.json")), QByteArray(R"({"2025-12-31":15})"));
        QCOMPARE(readFile(path("practice_log_2026.json")), QByteArray(R"({"2026-01-01":15})"));
    }

    // The legacy settings value is merged under the files (the current year's file wins over
    // last year's, which wins over the legacy log), moved into year files and removed. Its
    // older years are not loaded again at the next start.
    void legacyMigration() {
        writeFile(path("practice_log_2024.json"), R"({"2024-06-01":700,"2025-01-01":1})");
        writeFile(path("practice_log_2025.json"), R"({"2025-01-01":900,"2025-02-01":30})");
        MemoryStore settings;
        settings.setString(
            PracticeStore::legacyKey,
            R"({"2019-05-01":600,"2025-01-01":100,"2024-06-01":50,"2024-06-02":75})");
        const PracticeStore store(dir.path(), time);

        const DayMap merged = valueOf(store.loadInitial(settings));
        QCOMPARE(merged, (DayMap{{"2019-05-01", 600},
                                 {"2025-01-01", 900},
                                 {"2024-06-01", 700},
                                 {"2024-06-02", 75},
                                 {"2025-02-01", 30}}));
        QVERIFY(!settings.contains(PracticeStore::legacyKey));
        QCOMPARE(readFile(path("practice_log_2019.json")), QByteArray(R"({"2019-05-01":600})"));
        QCOMPARE(readFile(path("practice_log_2024.json")),
                 QByteArray(R"({"2024-06-01":700,"2024-06-02":75})"));
        QCOMPARE(readFile(path("practice_log_2025.json")),
                 QByteArray(R"({"2025-01-01":900,"2025-02-01":30})"));

        const int writes = settings.writes;
        const DayMap again = valueOf(store.loadInitial(settings));
        QVERIFY(!again.contains("2019-05-01"));
        QCOMPARE(again.size(), 4);
        QCOMPARE(settings.writes, writes);
        QCOMPARE(valueOf(store.availableYears()), (QList<int>{2025, 2024, 2019}));
    }

    // First day of use, across New Year: a save writes both years, then the idle question
    // goes unanswered and the rollback takes all of it back. The next start must not find the
    // idle time in the files again.
    void rolledBackYearStaysEmptyAfterRestart() {
        ManualTime newYear{QDateTime(QDate(2025, 1, 1), QTime(1, 0))};
        MemoryStore settings;
        const PracticeStore store(dir.path(), newYear);
        PracticeClock clock(valueOf(store.loadInitial(settings)));
        const QDateTime active(QDate(2024, 12, 31), QTime(23, 30));
        clock.touch(active);
        for (int i = 1; i <= 240; ++i) // an hour of ticks from 23:30 on
            clock.tick(active.addSecs(15 * i));
        QVERIFY(!store.save(clock.snapshot()).failed());
        QCOMPARE(filesIn(dir.path()),
                 (QStringList{"practice_log_2024.json", "practice_log_2025.json"}));
        clock.stopAndRollback(active.addSecs(5328 + 300));
        QCOMPARE(clock.snapshot(), DayMap{});
        QVERIFY(!store.save(clock.snapshot()).failed());

        const PracticeStore restarted(dir.path(), newYear);
        QCOMPARE(valueOf(restarted.loadInitial(settings)), DayMap{});
        QCOMPARE(readFile(path("practice_log_2025.json")), QByteArray("{}"));
        // A year the store neither loaded nor wrote is left alone.
        writeFile(path("practice_log_2023.json"), R"({"2023-05-01":60})");
        QVERIFY(!restarted.save(DayMap{}).failed());
        QCOMPARE(readFile(path("practice_log_2023.json")), QByteArray(R"({"2023-05-01":60})"));
        // An empty year deleted meanwhile has nothing to bring back: no empty file comes again.
        QFile::remove(path("practice_log_2025.json"));
        QVERIFY(!restarted.save(DayMap{}).failed());
        QVERIFY(!QFile::exists(path("practice_log_2025.json")));
    }

    // Hand-edited year files: each day is limited to 0..90,000 seconds. One member that is
    // no usable day (a value that is no number, a year no file is made for) used to hide the
    // whole year; the good days load, and the save that drops the rest keeps a copy of the
    // file as it was.
    void handEditedYearFile_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<DayMap>("expected");
        QTest::addColumn<bool>("copyKept");
        QTest::addRow("1e308") << QByteArray(R"({"2025-01-01":1e308,"2025-01-02":60})")
                               << DayMap{{"2025-01-01", 90000}, {"2025-01-02", 60}} << false;
        QTest::addRow("largest 64-bit integer")
            << QByteArray(R"({"2025-01-01":9223372036854775807})") << DayMap{{"2025-01-01", 90000}}
            << false;
        QTest::addRow("two days of 5e18")
            << QByteArray(R"({"2025-01-01":5e18,"2025-01-02":5000000000000000000})")
            << DayMap{{"2025-01-01", 90000}, {"2025-01-02", 90000}} << false;
        QTest::addRow("negative") << QByteArray(R"({"2025-01-01":-600})")
                                  << DayMap{{"2025-01-01", 0}} << false;
        QTest::addRow("fraction") << QByteArray(R"({"2025-01-01":599.99})")
                                  << DayMap{{"2025-01-01", 599}} << false;
        QTest::addRow("numeric text among good days")
            << QByteArray(R"({"2025-01-01":600,"2025-01-02":"1800","2025-01-03":6000})")
            << DayMap{{"2025-01-01", 600}, {"2025-01-03", 6000}} << true;
        QTest::addRow("null and a list")
            << QByteArray(R"({"2025-01-02":null,"2025-01-01":600,"2025-01-03":[60]})")
            << DayMap{{"2025-01-01", 600}} << true;
        QTest::addRow("absurd years")
            << QByteArray(R"({"9999-12-31":60,"2025-01-01":600,"0000-01-01":60,)"
                          R"("-001-01-01":60,"abc":5})")
            << DayMap{{"2025-01-01", 600}} << true;
    }
    void handEditedYearFile() {
        QFETCH(QByteArray, text);
        QFETCH(DayMap, expected);
        QFETCH(bool, copyKept);
        writeFile(path("practice_log_2025.json"), text);
        MemoryStore settings;
        const PracticeStore store(dir.path(), time);
        QCOMPARE(valueOf(store.loadYear(2025)), expected);
        PracticeClock clock(valueOf(store.loadInitial(settings)));
        clock.tick(QDateTime(QDate(2025, 1, 1), QTime(10, 0)));
        if (copyKept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the file as it was is kept"));
        QVERIFY(!store.save(clock.snapshot()).failed());
        // What goes back to disk is what was read, never a wrapped value.
        DayMap saved = expected;
        saved.insert("2025-01-01", std::min<qint64>(expected.value("2025-01-01") + 15, 90000));
        QCOMPARE(valueOf(store.loadYear(2025)), saved);
        const QString copy = "practice_log_2025.json.corrupt-20250302-120000";
        QCOMPARE(filesIn(dir.path()), (copyKept ? QStringList{"practice_log_2025.json", copy}
                                                : QStringList{"practice_log_2025.json"}));
        if (copyKept)
            QCOMPARE(readFile(path(copy)), text);
        // The copy is made once: the rewritten file holds nothing left to set aside.
        clock.tick(QDateTime(QDate(2025, 1, 1), QTime(10, 0, 15)));
        QVERIFY(!store.save(clock.snapshot()).failed());
        QCOMPARE(filesIn(dir.path()).size(), copyKept ? 2 : 1);
    }

    // Days of years no clock can reach make no files of their own.
    void absurdYearsMakeNoFiles() {
        const PracticeStore store(dir.path(), time);
        QVERIFY(!store
                     .save(DayMap{{"9999-12-31", 60},
                                  {"0000-01-01", 60},
                                  {"-001-01-01", 60},
                                  {"1969-12-31", 60},
                                  {"2200-01-01", 60},
                                  {"1970-01-01", 60},
                                  {"2025-03-02", 60}})
                     .failed());
        QCOMPARE(filesIn(dir.path()),
                 (QStringList{"practice_log_1970.json", "practice_log_2025.json"}));
    }

    // The year file changes on disk while the program runs (a restored backup, a synced
    // folder, a file made readable again, a file deleted). The next save must keep the
    // file's days and the session's: of a day in both, the larger value.
    void fileChangedBeforeSave_data() {
        QTest::addColumn<QByteArray>("atStart");    // null: no file
        QTest::addColumn<QByteArray>("beforeSave"); // null: deleted
        QTest::addColumn<DayMap>("saved");
        QTest::addColumn<QString>("logged");
        const QByteArray history = R"({"2025-01-05":6000})";
        const QString merged = "practice_log_2025.json is not what the program last read";
        QTest::addRow("appeared") << QByteArray()
                                  << QByteArray(R"({"2025-01-05":6000,"2025-03-02":10})")
                                  << DayMap{{"2025-03-02", 15}, {"2025-01-05", 6000}} << merged;
        QTest::addRow("made readable") // cut off at start, as a sync tool leaves it mid-copy
            << QByteArray(R"({"2025-01-05":60)") << history
            << DayMap{{"2025-03-02", 15}, {"2025-01-05", 6000}} << merged;
        QTest::addRow("replaced by a backup")
            << history << QByteArray(R"({"2025-01-05":7000,"2025-02-01":1200,"2025-03-02":900})")
            << DayMap{{"2025-01-05", 7000}, {"2025-03-02", 900}, {"2025-02-01", 1200}} << merged;
        QTest::addRow("deleted") << history << QByteArray()
                                 << DayMap{{"2025-01-05", 6000}, {"2025-03-02", 15}}
                                 << "practice_log_2025.json was removed";
    }
    void fileChangedBeforeSave() {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, beforeSave);
        QFETCH(DayMap, saved);
        QFETCH(QString, logged);
        const QString year = path("practice_log_2025.json");
        if (!atStart.isNull())
            writeFile(year, atStart);
        MemoryStore settings;
        const PracticeStore store(dir.path(), time);
        PracticeClock clock(valueOf(store.loadInitial(settings)));
        clock.tick(time.now());
        if (beforeSave.isNull())
            QFile::remove(year);
        else
            writeFile(year, beforeSave);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged)));
        QVERIFY(!store.save(clock.snapshot()).failed());
        QCOMPARE(valueOf(store.loadYear(2025)), saved);
        QCOMPARE(filesIn(dir.path()).filter("practice_log_2025"),
                 QStringList{"practice_log_2025.json"});

        // Later saves keep what the file brought in, even where the clock's days are smaller.
        clock.tick(time.now());
        QVERIFY(!store.save(clock.snapshot()).failed());
        saved.insert("2025-03-02", std::max<qint64>(saved.value("2025-03-02"), 30));
        QCOMPARE(valueOf(store.loadYear(2025)), saved);
    }

    // The legacy value's older years go into the files that hold them already: no day on
    // disk is lost, and a day in both keeps the file's value, as in the recent years.
    void migrationMergesIntoExistingYearFiles_data() {
        QTest::addColumn<QByteArray>("file"); // practice_log_2019.json before the start
        QTest::addColumn<DayMap>("after");
        QTest::addColumn<bool>("copyKept");
        DayMap tenDays;
        for (int day = 1; day <= 10; ++day)
            tenDays.insert(PracticeClock::dayKey(QDate(2019, 4, day)), 600 * day);
        QByteArray tenDaysText = "{";
        for (const auto& [key, seconds] : tenDays)
            tenDaysText += (tenDaysText.size() > 1 ? "," : "") + ('"' + key + "\":").toUtf8() +
                           QByteArray::number(seconds);
        tenDaysText += '}';
        DayMap withLegacyDay = tenDays;
        withLegacyDay.insert("2019-05-01", 300);
        QTest::addRow("ten days") << tenDaysText << withLegacyDay << false;
        QTest::addRow("the same day")
            << QByteArray(R"({"2019-05-01":900})") << DayMap{{"2019-05-01", 900}} << false;
        QTest::addRow("a bad value beside a good day")
            << QByteArray(R"({"2019-04-01":600,"2019-04-02":"1800"})")
            << DayMap{{"2019-05-01", 300}, {"2019-04-01", 600}} << true;
        QTest::addRow("no JSON") << QByteArray("{\"2019-04-01\":6") << DayMap{{"2019-05-01", 300}}
                                 << true;
    }
    void migrationMergesIntoExistingYearFiles() {
        QFETCH(QByteArray, file);
        QFETCH(DayMap, after);
        QFETCH(bool, copyKept);
        writeFile(path("practice_log_2019.json"), file);
        MemoryStore settings;
        settings.setString(PracticeStore::legacyKey, R"({"2019-05-01":300})");
        const PracticeStore store(dir.path(), time);
        if (copyKept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("practice_log_2019.json"));
        valueOf(store.loadInitial(settings));
        QVERIFY(!settings.contains(PracticeStore::legacyKey));
        const DayMap written = valueOf(store.loadYear(2019));
        QCOMPARE(written.size(), after.size());
        for (const auto& [key, seconds] : after)
            QCOMPARE(written.value(key), seconds);
        const QStringList aside = filesIn(dir.path()).filter("corrupt");
        QCOMPARE(aside.size(), copyKept ? 1 : 0);
        if (copyKept)
            QCOMPARE(readFile(path(aside.first())), file);
    }

    // When the year files cannot be written, the legacy value stays for the next start
    // rather than taking its days with it; the days still reach the clock.
    void legacyKeptWhenFilesCannotBeWritten() {
        writeFile(path("not-a-directory"), "x");
        MemoryStore settings;
        settings.setString(PracticeStore::legacyKey, R"({"2024-05-01":600})");
        const PracticeStore store(path("not-a-directory"), time);
        QCOMPARE(valueOf(store.loadInitial(settings)), (DayMap{{"2024-05-01", 600}}));
        QVERIFY(settings.contains(PracticeStore::legacyKey));
    }

    // A legacy value without days is left alone and nothing is written.
    void emptyLegacyWritesNothing() {
        MemoryStore settings;
        settings.setString(PracticeStore::legacyKey, "not json");
        const PracticeStore store(dir.path(), time);
        QCOMPARE(valueOf(store.loadInitial(settings)), DayMap{});
        QVERIFY(settings.contains(PracticeStore::legacyKey));
        QCOMPARE(filesIn(dir.path()), QStringList{});
    }

    void availableYears() {
        for (const char* name :
             {"practice_log_2023.json", "practice_log_2025.json", "practice_log_25.json",
              "notes.txt", "practice_log_2024.json.corrupt-20250101-000000",
              "old_practice_log_2022.json"})
            writeFile(path(name), "{}");
        const PracticeStore store(dir.path(), time);
        QCOMPARE(valueOf(store.availableYears()), (QList<int>{2025, 2023, 2022}));

        QTemporaryDir empty;
        QCOMPARE(valueOf(PracticeStore(empty.path(), time).availableYears()), QList<int>{});
        QCOMPARE(valueOf(PracticeStore(empty.filePath("missing"), time).availableYears()),
                 QList<int>{});
        QCOMPARE(valueOf(PracticeStore(QString(), time).availableYears()), QList<int>{});
    }

    void unusableYearFileIsKeptAside_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("keptAside");
        QTest::addColumn<QByteArray>("written");
        const QByteArray own = R"({"2025-03-02":75})";
        QTest::addRow("invalid JSON") << QByteArray("{\"2025-01-01\":90") << true << own;
        QTest::addRow("text value") << QByteArray(R"({"2025-01-01":"90"})") << true << own;
        QTest::addRow("array") << QByteArray("[1]") << true << own;
        QTest::addRow("empty file holds nothing to lose") << QByteArray() << false << own;
        // Never loaded, so its days join the saved ones instead of being written over.
        QTest::addRow("valid file") << QByteArray(R"({"2025-01-01":90})") << false
                                    << QByteArray(R"({"2025-03-02":75,"2025-01-01":90})");
    }
    // A year file that loads as no days is renamed (or, when its JSON is an object, copied)
    // before the save replaces it, so its days stay on disk for a person to recover; the
    // copy is no longer listed as a log year.
    void unusableYearFileIsKeptAside() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, keptAside);
        QFETCH(QByteArray, written);
        writeFile(path("practice_log_2025.json"), contents);
        const PracticeStore store(dir.path(), time);
        store.save(DayMap{{"2025-03-02", 60}});
        store.save(DayMap{{"2025-03-02", 75}});

        QCOMPARE(readFile(path("practice_log_2025.json")), written);
        const QString aside = "practice_log_2025.json.corrupt-20250302-120000";
        const QStringList expected = keptAside ? QStringList{"practice_log_2025.json", aside}
                                               : QStringList{"practice_log_2025.json"};
        QCOMPARE(filesIn(dir.path()), expected);
        if (keptAside)
            QCOMPARE(readFile(path(aside)), contents);
        QCOMPARE(valueOf(store.availableYears()), QList<int>{2025});
    }

    // Two unusable files within the same second keep both copies.
    void secondCorruptionKeepsBothCopies() {
        const PracticeStore store(dir.path(), time);
        writeFile(path("practice_log_2025.json"), "first");
        store.save(DayMap{{"2025-03-02", 60}});
        writeFile(path("practice_log_2025.json"), "second");
        store.save(DayMap{{"2025-03-02", 60}});
        QCOMPARE(readFile(path("practice_log_2025.json.corrupt-20250302-120000")),
                 QByteArray("first"));
        QCOMPARE(readFile(path("practice_log_2025.json.corrupt-20250302-120000-2")),
                 QByteArray("second"));
    }

    void oddEntryInAYearsPlace_data() {
        QTest::addColumn<test::OddEntry>("entry");
        QTest::addRow("link to /dev/zero") << test::OddEntry::linkToDevZero;
        QTest::addRow("named pipe") << test::OddEntry::namedPipe;
        QTest::addRow("file over the cap") << test::OddEntry::fileOverCap;
    }
    // Read as a file, /dev/zero never ends and a pipe blocks until someone writes into it.
    // The year reads as empty, and the save keeps the thing aside as it is (a link as a link)
    // before it writes the year from memory.
    void oddEntryInAYearsPlace() {
        QFETCH(test::OddEntry, entry);
        const qint64 cap = PracticeStore::maxYearFileBytes;
        const QString year = path("practice_log_2025.json");
        test::makeOddEntry(entry, year, cap);
        const PracticeStore store(dir.path(), time);
        QCOMPARE(valueOf(store.loadYear(2025)), DayMap{});

        const Completion saved = store.save(DayMap{{"2025-03-02", 60}});
        QVERIFY2(saved.isDone() && !saved.failed(), qPrintable(saved.error()));
        QCOMPARE(readFile(year), QByteArray(R"({"2025-03-02":60})"));
        QVERIFY(test::isOddEntry(entry, year + ".corrupt-20250302-120000", cap));
        QCOMPARE(valueOf(store.availableYears()), QList<int>{2025});
    }

    void failedSaveIsReported_data() {
        QTest::addColumn<bool>("diskFull");
        QTest::addRow("disk full") << true;
        QTest::addRow("folder is a regular file") << false;
    }
    // On a full disk a 322-day year file became 0 bytes while the save reported success. A
    // year that cannot be written keeps its file whole and fails the save, naming the file;
    // the next save writes it from memory.
    void failedSaveIsReported() {
        QFETCH(bool, diskFull);
        const QString folder = diskFull ? dir.path() : path("practice_log_2025.json");
        const QString year = diskFull ? path("practice_log_2025.json") : folder;
        const PracticeStore store(folder, time);
        DayMap days = longYear(2025);
        if (diskFull)
            QVERIFY(!store.save(days).failed());
        else
            writeFile(year, "not a folder");
        const QByteArray before = readFile(year);

        days.add("2025-12-01", 60);
        Completion saved;
        {
            std::optional<test::FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(4096);
            saved = store.save(days);
        }
        QVERIFY(saved.isDone());
        QVERIFY(saved.failed());
        QVERIFY2(saved.error().contains(diskFull ? year : folder), qPrintable(saved.error()));
        QCOMPARE(readFile(year), before);
        QCOMPARE(filesIn(dir.path()), QStringList{"practice_log_2025.json"}); // no leftovers

        if (diskFull) {
            QVERIFY(!store.save(days).failed());
            QCOMPARE(valueOf(store.loadYear(2025)), days);
        }
    }

    // Whatever stands in the file's place and cannot be read, even a directory, is kept
    // aside; the other years are written all the same.
    void unreadableEntryInTheFilesPlace() {
        const QString year = path("practice_log_2025.json");
        QVERIFY(QDir().mkpath(year)); // a directory where the file should be: unreadable
        const PracticeStore store(dir.path(), time);
        QCOMPARE(valueOf(store.loadYear(2025)), DayMap{});
        store.save(DayMap{{"2025-03-02", 60}, {"2024-01-01", 60}});
        QVERIFY(QFileInfo(year + ".corrupt-20250302-120000").isDir());
        QCOMPARE(readFile(year), QByteArray(R"({"2025-03-02":60})"));
        QCOMPARE(readFile(path("practice_log_2024.json")), QByteArray(R"({"2024-01-01":60})"));
        QVERIFY(QDir(year + ".corrupt-20250302-120000").removeRecursively());
    }
};

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "test_practice_store.moc"
