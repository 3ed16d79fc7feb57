#include "core/file_size_limit.h"
#include "core/manual_time.h"
#include "core/odd_entries.h"
#include "settings/json_file_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

using namespace pv;
using pv::test::FileSizeLimit;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestJsonFileStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    ManualTime time; // 2026-03-02 12:00 local

    QString freshPath(const QString& name) {
        const QString folder = dir.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder + QStringLiteral("/settings.json");
    }

private slots:
    // Every kind keeps its value and its kind across a restart: an integer 5 and a
    // double 5.0 stay apart, 64-bit extremes and non-finite doubles survive, and a missing
    // folder is created by the first write.
    void everyKindSurvivesReopen() {
        const QString path = dir.filePath(QStringLiteral("new/nested/settings.json"));
        const qint64 big = std::numeric_limits<qint64>::max();
        const qint64 small = std::numeric_limits<qint64>::min();
        const QStringList texts = {QString(), QStringLiteral("{\"bpm\":120}"),
                                   QStringLiteral("Grüße ♩")};
        {
            JsonFileStore store(path, time);
            const QList<Completion> writes = {
                store.setInt("five", 5),
                store.setDouble("fiveAsDouble", 5.0),
                store.setInt("big", big),
                store.setInt("small", small),
                store.setDouble("swing", 0.6666666666666666),
                store.setDouble("nan", std::numeric_limits<double>::quiet_NaN()),
                store.setDouble("inf", std::numeric_limits<double>::infinity()),
                store.setDouble("minusInf", -std::numeric_limits<double>::infinity()),
                store.setBool("on", true),
                store.setBool("off", false),
                store.setString("text", QStringLiteral("sixEight")),
                store.setString("emptyText", QString()),
                store.setStringList("texts", texts),
                store.setStringList("noTexts", {}),
                store.setInt("removed", 1),
                store.remove("removed"),
            };
            for (const Completion& write : writes)
                QVERIFY2(write.isDone() && !write.failed(), qPrintable(write.error()));
            QCOMPARE(store.getInt("five"), 5); // readable at once
        }

        const JsonFileStore store(path, time);
        QVERIFY(store.setAsidePath().isEmpty());
        QCOMPARE(store.getInt("five"), 5);
        QCOMPARE(store.getDouble("fiveAsDouble"), 5.0);
        QCOMPARE(store.getInt("big"), big);
        QCOMPARE(store.getInt("small"), small);
        QCOMPARE(store.getDouble("swing"), 0.6666666666666666);
        QVERIFY(std::isnan(store.getDouble("nan").value_or(0)));
        QCOMPARE(store.getDouble("inf"), std::numeric_limits<double>::infinity());
        QCOMPARE(store.getDouble("minusInf"), -std::numeric_limits<double>::infinity());
        QCOMPARE(store.getBool("on"), true);
        QCOMPARE(store.getBool("off"), false);
        QCOMPARE(store.getString("text"), QStringLiteral("sixEight"));
        QCOMPARE(store.getString("emptyText"), QString());
        QCOMPARE(store.getStringList("texts"), texts);
        QCOMPARE(store.getStringList("noTexts"), QStringList());
        QVERIFY(!store.contains("removed"));
        QVERIFY(!store.getInt("removed"));
        QVERIFY(!store.getInt("neverWritten"));

        // A value read as another kind is absent, even where JSON could convert it.
        QVERIFY(!store.getDouble("five"));
        QVERIFY(!store.getInt("fiveAsDouble"));
        QVERIFY(!store.getString("five"));
        QVERIFY(!store.getBool("text"));
        QVERIFY(!store.getStringList("text"));
        QVERIFY(!store.getString("texts"));
        QVERIFY(!store.getString("nan"));
    }

    // Values edited by hand: plain JSON reads where its kind is clear; anything the
    // store cannot read with certainty reads as absent, never as a guess.
    void handEditedValues_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("asInt");
        QTest::addColumn<QVariant>("asDouble");
        QTest::addColumn<QVariant>("asBool");
        QTest::addColumn<QVariant>("asText");
        QTest::addColumn<QVariant>("asTexts");
        const QVariant none;
        auto i = [](qint64 v) { return QVariant::fromValue(v); };
        auto d = [](double v) { return QVariant(v); };
        QTest::addRow("plain whole number")
            << QByteArray("120") << i(120) << d(120) << none << none << none;
        QTest::addRow("plain fraction")
            << QByteArray("0.5") << none << d(0.5) << none << none << none;
        QTest::addRow("plain huge number")
            << QByteArray("1e300") << none << d(1e300) << none << none << none;
        QTest::addRow("plain boolean")
            << QByteArray("true") << none << none << QVariant(true) << none << none;
        QTest::addRow("plain text")
            << QByteArray("\"wood\"") << none << none << none << QVariant("wood") << none;
        QTest::addRow("plain texts") << QByteArray("[\"a\",\"\"]") << none << none << none << none
                                     << QVariant(QStringList{"a", ""});
        QTest::addRow("plain numbers array")
            << QByteArray("[3,1,2,1]") << none << none << none << none << none;
        QTest::addRow("null") << QByteArray("null") << none << none << none << none << none;
        QTest::addRow("int with fraction")
            << QByteArray("{\"int\":5.5}") << none << none << none << none << none;
        QTest::addRow("int written 5.0")
            << QByteArray("{\"int\":5.0}") << i(5) << none << none << none << none;
        QTest::addRow("int as text")
            << QByteArray("{\"int\":\"5\"}") << none << none << none << none << none;
        QTest::addRow("double holding a whole number")
            << QByteArray("{\"double\":5}") << none << d(5) << none << none << none;
        QTest::addRow("double with unknown word")
            << QByteArray("{\"double\":\"fast\"}") << none << none << none << none << none;
        QTest::addRow("bool as number")
            << QByteArray("{\"bool\":1}") << none << none << none << none << none;
        QTest::addRow("texts with a number")
            << QByteArray("{\"texts\":[\"a\",1]}") << none << none << none << none << none;
        QTest::addRow("two kinds at once")
            << QByteArray("{\"int\":5,\"double\":5}") << none << none << none << none << none;
        QTest::addRow("unknown kind")
            << QByteArray("{\"float\":5}") << none << none << none << none << none;
        QTest::addRow("empty object") << QByteArray("{}") << none << none << none << none << none;
    }
    void handEditedValues() {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, asInt);
        QFETCH(QVariant, asDouble);
        QFETCH(QVariant, asBool);
        QFETCH(QVariant, asText);
        QFETCH(QVariant, asTexts);
        const QString path = freshPath(QStringLiteral("edited"));
        writeAll(path, "{ \"key\": " + json + " }");
        const JsonFileStore store(path, time);
        QVERIFY(store.setAsidePath().isEmpty());
        auto expect = [](auto read, const QVariant& wanted) {
            using T = typename decltype(read)::value_type;
            return wanted.isValid() ? read == wanted.value<T>() : !read.has_value();
        };
        QVERIFY(expect(store.getInt("key"), asInt));
        QVERIFY(expect(store.getDouble("key"), asDouble));
        QVERIFY(expect(store.getBool("key"), asBool));
        QVERIFY(expect(store.getString("key"), asText));
        QVERIFY(expect(store.getStringList("key"), asTexts));
        QVERIFY(store.contains("key"));
    }

    // A file that is not a JSON object is renamed with a timestamp before the store starts
    // empty; the first write then creates a new file and the old bytes stay where they
    // were moved, next to any file set aside earlier in the same second.
    void unreadableFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("cut off") << QByteArray("{ \"bpm\": { \"int\": 1");
        QTest::addRow("array") << QByteArray("[1, 2, 3]");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("binary") << QByteArray("\x00\xff\xfe{", 4);
    }
    void unreadableFileIsSetAside() {
        QFETCH(QByteArray, content);
        const QString path = freshPath(QStringLiteral("corrupt"));
        const QString earlier = path + QStringLiteral(".corrupt-20260302-120000");
        writeAll(earlier, "earlier");
        writeAll(path, content);

        JsonFileStore store(path, time);
        QCOMPARE(store.setAsidePath(), earlier + QStringLiteral("-2"));
        QCOMPARE(readAll(store.setAsidePath()), content);
        QCOMPARE(readAll(earlier), QByteArray("earlier"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!store.contains("bpm"));

        QVERIFY(!store.setInt("bpm", 90).failed());
        QCOMPARE(JsonFileStore(path, time).getInt("bpm"), 90);
        QCOMPARE(readAll(store.setAsidePath()), content);
    }

    void oddEntryIsSetAside_data() {
        QTest::addColumn<pv::test::OddEntry>("entry");
        QTest::addRow("link to /dev/zero") << pv::test::OddEntry::linkToDevZero;
        QTest::addRow("named pipe") << pv::test::OddEntry::namedPipe;
        QTest::addRow("directory") << pv::test::OddEntry::directory;
        QTest::addRow("file over the cap") << pv::test::OddEntry::fileOverCap;
    }
    // Read as a file, /dev/zero filled the memory at start and a pipe blocked the start for
    // good. Such a thing is moved aside as it is (a link as a link) like any unreadable file,
    // and the store starts empty and writes a new file.
    void oddEntryIsSetAside() {
        QFETCH(pv::test::OddEntry, entry);
        const qint64 cap = JsonFileStore::maxFileBytes;
        const QString path = freshPath(QStringLiteral("odd"));
        pv::test::makeOddEntry(entry, path, cap);

        JsonFileStore store(path, time);
        QCOMPARE(store.setAsidePath(), path + QStringLiteral(".corrupt-20260302-120000"));
        QVERIFY(pv::test::isOddEntry(entry, store.setAsidePath(), cap));
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        QVERIFY(!store.contains("bpm"));

        QVERIFY(!store.setInt("bpm", 90).failed());
        QCOMPARE(JsonFileStore(path, time).getInt("bpm"), 90);
        QVERIFY(pv::test::isOddEntry(entry, store.setAsidePath(), cap));
    }

    // When a broken file cannot even be moved aside, the store works in memory but never
    // writes over the file it could not read.
    void fileThatCannotBeMovedAsideIsNeverOverwritten() {
        // Renaming fails because the set-aside name would exceed the longest file name.
        const QString folder = QFileInfo(freshPath(QStringLiteral("stuck"))).absolutePath();
        const QString path = folder + QLatin1Char('/') + QString(240, QLatin1Char('s'));
        writeAll(path, "not json");

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("File name too long"));
        JsonFileStore store(path, time);
        QVERIFY(store.setAsidePath().isEmpty());
        const Completion write = store.setInt("bpm", 90);
        QVERIFY(write.failed());
        QVERIFY(!write.error().isEmpty());
        QCOMPARE(store.getInt("bpm"), 90);
        QCOMPARE(readAll(path), QByteArray("not json"));
    }

    // A write that cannot reach the disk fails its completion and leaves the previous file
    // whole; the value stays readable and is written with the next write that succeeds.
    void failedWriteKeepsThePreviousFile() {
        const QString path = freshPath(QStringLiteral("full"));
        JsonFileStore store(path, time);
        QVERIFY(!store.setInt("bpm", 120).failed());
        const QByteArray before = readAll(path);

        Completion write;
        {
            FileSizeLimit diskFull(8);
            write = store.setInt("bpm", 140);
        }
        QVERIFY(write.isDone());
        QVERIFY(write.failed());
        QVERIFY(write.error().contains(path));
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("settings.json")}); // no temporary file left
        QCOMPARE(store.getInt("bpm"), 140);

        QVERIFY(!store.setBool("alwaysOnTop", true).failed());
        const JsonFileStore reopened(path, time);
        QCOMPARE(reopened.getInt("bpm"), 140);
        QCOMPARE(reopened.getBool("alwaysOnTop"), true);
    }

    // A batch reaches the disk once, at its end, and a failure of that one write fails
    // the batch; the values stay readable either way.
    void batchWritesOnceAtTheEnd() {
        const QString path = freshPath(QStringLiteral("batch"));
        JsonFileStore store(path, time);
        QVERIFY(!store.setInt("bpm", 120).failed());
        const QByteArray before = readAll(path);
        const Completion saved = store.writeBatch([&] {
            store.setInt("bpm", 130);
            store.setString("timeSignature", "sixEight");
            store.remove("missing");
            // Nothing has reached the disk yet.
            if (readAll(path) != before)
                return Completion::failure("written early");
            return Completion::completed();
        });
        QVERIFY(saved.isDone() && !saved.failed());
        const JsonFileStore reopened(path, time);
        QCOMPARE(reopened.getInt("bpm"), 130);
        QCOMPARE(reopened.getString("timeSignature"), QStringLiteral("sixEight"));

        Completion failed;
        {
            FileSizeLimit diskFull(8);
            failed = store.writeBatch([&] { return store.setInt("bpm", 140); });
        }
        QVERIFY(failed.failed());
        QCOMPARE(store.getInt("bpm"), 140);
        QCOMPARE(JsonFileStore(path, time).getInt("bpm"), 130);
    }

    // Settings that cannot be saved say so in the log, as the practice log does.
    void folderThatCannotBeCreatedFailsTheWrite() {
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        writeAll(blocker, "a file where the folder should be");
        JsonFileStore store(blocker + QStringLiteral("/settings.json"), time);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("The settings could not be saved: .*blocker"));
        const Completion write = store.setInt("bpm", 90);
        QVERIFY(write.failed());
        QCOMPARE(readAll(blocker), QByteArray("a file where the folder should be"));
    }

    // The file changes on disk after the store read it (a restored backup, a synced folder, a
    // hand edit). The next write must not take it away unseen: it is kept beside the file,
    // and the log says so.
    void changedFileIsKeptBeforeAWrite_data() {
        QTest::addColumn<QByteArray>("atStart");     // null: no file
        QTest::addColumn<QByteArray>("beforeWrite"); // null: deleted
        QTest::addColumn<bool>("kept");
        const QByteArray ours = "{\"bpm\":{\"int\":120}}";
        const QByteArray restored =
            "{\"bpm\":{\"int\":100},\"metroPresets\":{\"texts\":[\"{}\",\"\",\"\",\"\",\"\"]}}";
        QTest::addRow("appeared") << QByteArray() << restored << true;
        QTest::addRow("replaced") << ours << restored << true;
        // Half-written at start, as a sync tool leaves it mid-copy: set aside then, and the
        // whole file that arrived later is kept too.
        QTest::addRow("made readable") << QByteArray("{\"bpm\":") << restored << true;
        QTest::addRow("deleted") << ours << QByteArray() << false;
        QTest::addRow("unchanged") << ours << ours << false;
    }
    void changedFileIsKeptBeforeAWrite() {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, beforeWrite);
        QFETCH(bool, kept);
        const QString path = freshPath(QStringLiteral("changed"));
        if (!atStart.isNull())
            writeAll(path, atStart);
        JsonFileStore store(path, time);
        if (beforeWrite.isNull())
            QFile::remove(path);
        else
            writeAll(path, beforeWrite);

        const QString copy = path + QStringLiteral(".replaced-20260302-120000");
        if (kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(
                                                   "it is kept as " + copy)));
        QVERIFY(!store.setInt("bpm", 140).failed());
        QCOMPARE(JsonFileStore(path, time).getInt("bpm"), 140);
        QCOMPARE(QFile::exists(copy), kept);
        if (kept)
            QCOMPARE(readAll(copy), beforeWrite);
    }

    // A write that changes no value leaves the file alone, whoever wrote it since: a settings
    // save comes every minute with the practice log and must not undo a restored file.
    void unchangedValuesLeaveTheFileAlone() {
        const QString path = freshPath(QStringLiteral("unchanged"));
        {
            JsonFileStore first(path, time);
            QVERIFY(!first.setInt("bpm", 120).failed());
        }
        JsonFileStore store(path, time);
        writeAll(path, "{\"bpm\":{\"int\":100}}");
        QVERIFY(!store.setInt("bpm", 120).failed());
        QVERIFY(!store.writeBatch([&] { return store.setInt("bpm", 120); }).failed());
        QCOMPARE(readAll(path), QByteArray("{\"bpm\":{\"int\":100}}"));
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 QStringList{QStringLiteral("settings.json")});
    }
};

QTEST_GUILESS_MAIN(TestJsonFileStore)
#include "test_json_file_store.moc"
