/*
 * Tests readRegularFile and writeFileAtomically in one scratch folder per test, which fresh()
 * empties and rebuilds for every data row. The read test puts one kind of entry at data.json. It
 * then checks the outcome, the bytes returned and whether a reason is given. The write tests check
 * two things. A successful write replaces the content, and through a symlink it replaces the
 * target. A write blocked by a size limit or by an entry in the way reports an error naming the
 * path, and it leaves the folder listing and the old content unchanged.
 */
#include "core/file_size_limit.h"
#include "core/odd_entries.h"
#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace pv;
using namespace pv::test;

namespace {

// The cap is inclusive. The "full" row writes exactly 64 bytes and reads fine, while fileOverCap
// makes 65 bytes and comes back Unreadable.
constexpr qint64 cap = 64;

// Fails the running test if the file cannot be opened or if fewer bytes than given are written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A marker stands in for a failed open so that it can never equal expected content, not even an
// empty array.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Removes whatever an earlier data row left under `name`, so each row starts from an empty
    // folder.
    QString fresh(const QString& name) {
        const QString folder = dir.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void readsRegularFilesOnly_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        // The same bytes are written by the "full" row and expected back from it.
        const QByteArray full(cap, 'x');
        QTest::addRow("regular file") << "file" << int(FileRead::Read) << QByteArray("{}");
        QTest::addRow("empty file") << "empty" << int(FileRead::Read) << QByteArray();
        QTest::addRow("file of exactly the cap") << "full" << int(FileRead::Read) << full;
        QTest::addRow("link to a regular file")
            << "link" << int(FileRead::Read) << QByteArray("{}");
        // A missing path, a dangling link and a self-link all count as Missing. Only the entries
        // in the rows after them count as Unreadable.
        QTest::addRow("nothing") << "none" << int(FileRead::Missing) << QByteArray();
        QTest::addRow("link leading nowhere")
            << "dangling" << int(FileRead::Missing) << QByteArray();
        QTest::addRow("link to itself") << "loop" << int(FileRead::Missing) << QByteArray();
        QTest::addRow("link to /dev/zero") << "zero" << int(FileRead::Unreadable) << QByteArray();
        QTest::addRow("named pipe, no writer")
            << "pipe" << int(FileRead::Unreadable) << QByteArray();
        QTest::addRow("directory") << "dir" << int(FileRead::Unreadable) << QByteArray();
        QTest::addRow("one byte over the cap")
            << "big" << int(FileRead::Unreadable) << QByteArray();
    }
    // A pipe or /dev/zero read as a file would hang the start or fill the memory; both must
    // come back at once, unread.
    void readsRegularFilesOnly() {
        QFETCH(QString, make);
        QFETCH(int, outcome);
        QFETCH(QByteArray, bytes);
        const QString folder = fresh(QStringLiteral("read"));
        const QString path = folder + QStringLiteral("/data.json");
        if (make == "file")
            writeFile(path, "{}");
        else if (make == "empty")
            writeFile(path, {});
        else if (make == "full")
            writeFile(path, bytes);
        else if (make == "link") {
            writeFile(folder + QStringLiteral("/target.json"), "{}");
            // A relative link target resolves against the link's own folder, so this points at
            // folder/target.json.
            QVERIFY(QFile::link(QStringLiteral("target.json"), path));
        } else if (make == "dangling")
            QVERIFY(QFile::link(QStringLiteral("gone.json"), path));
        else if (make == "loop")
            QVERIFY(QFile::link(QStringLiteral("data.json"), path));
        else if (make == "zero")
            makeOddEntry(OddEntry::linkToDevZero, path, cap);
        else if (make == "pipe")
            makeOddEntry(OddEntry::namedPipe, path, cap);
        else if (make == "dir")
            makeOddEntry(OddEntry::directory, path, cap);
        else if (make == "big")
            makeOddEntry(OddEntry::fileOverCap, path, cap);

        const FileRead read = readRegularFile(path, cap);
        QCOMPARE(int(read.outcome), outcome);
        QCOMPARE(read.bytes, bytes);
        // A reason is given exactly when the outcome is Unreadable; Read and Missing carry none.
        QCOMPARE(read.reason.isEmpty(), outcome != FileRead::Unreadable);
    }

    void replacesTheWholeFile() {
        const QString folder = fresh(QStringLiteral("replace"));
        const QString path = folder + QStringLiteral("/data.json");
        writeFile(path, QByteArray(100, 'o'));
        // The new 7 bytes replace 100 old ones. The readback is exactly 7 bytes, which shows no
        // tail of 'o' survived.
        QVERIFY(writeFileAtomically(path, "{\"a\":1}").ok());
        QCOMPARE(readFile(path), QByteArray("{\"a\":1}"));

        // Through a link the target is replaced and the link stays, as the user set it up.
        const QString link = folder + QStringLiteral("/link.json");
        QVERIFY(QFile::link(QStringLiteral("data.json"), link));
        QVERIFY(writeFileAtomically(link, "{}").ok());
        // The entry at the link's path must still be a symlink afterwards, not a regular file
        // written over it.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(path), QByteArray("{}"));
    }

    void failedWriteLeavesWhatWasThere_data() {
        QTest::addColumn<QString>("obstacle");
        // Each fails for root too, who may write into a read-only folder.
        QTest::addRow("disk full") << "full";
        QTest::addRow("folder is a regular file") << "parent";
        QTest::addRow("directory in the file's place") << "dir";
        QTest::addRow("named pipe in the file's place") << "pipe";
    }
    // A short write must not replace a good file with a truncated one and must say so: the
    // buffered writer this replaces turned a year of practice into 0 bytes and reported
    // success.
    void failedWriteLeavesWhatWasThere() {
        QFETCH(QString, obstacle);
        const QString folder = fresh(QStringLiteral("fail"));
        QString path = folder + QStringLiteral("/data.json");
        // The old content is 4000 bytes and the new is 8000. With the 1000-byte limit, the new
        // content cannot be written in full.
        const QByteArray before(4000, 'b');
        if (obstacle == "full" || obstacle == "parent")
            writeFile(path, before);
        // data.json is already a regular file, so the target data.json/data.json has a file where
        // its folder should be.
        if (obstacle == "parent")
            path += QStringLiteral("/data.json");
        else if (obstacle == "dir")
            makeOddEntry(OddEntry::directory, path, cap);
        else if (obstacle == "pipe")
            makeOddEntry(OddEntry::namedPipe, path, cap);
        // QDir::System includes pipes in the listing. Any leftover temporary file or replaced
        // entry would then change it.
        const QStringList entriesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::System);

        FileWrite written;
        {
            // The limit applies only in the "full" row. It is undone when the inner scope closes,
            // which restores the previous limit and SIGXFSZ handler before the checks read
            // anything.
            std::optional<FileSizeLimit> diskFull;
            if (obstacle == "full")
                diskFull.emplace(1000);
            written = writeFileAtomically(path, QByteArray(8000, 'n'));
        }
        QVERIFY(!written.ok());
        // The message must name the path, so whoever sees it knows which file was not saved.
        QVERIFY2(written.error.contains(path), qPrintable(written.error));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System), entriesBefore);
        if (obstacle == "full" || obstacle == "parent")
            QCOMPARE(readFile(folder + QStringLiteral("/data.json")), before);
        // The directory or pipe in the way must remain in place, not be removed or replaced.
        if (obstacle == "dir")
            QVERIFY(isOddEntry(OddEntry::directory, path, cap));
        if (obstacle == "pipe")
            QVERIFY(isOddEntry(OddEntry::namedPipe, path, cap));
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
