// `cmake --install` into a scratch prefix, as `make install PREFIX=...` does: the files, the
// validators desktops and software centres apply to them, how they refer to each other, and
// scripts/uninstall taking all of it away again.
#include "desktop_files.h"
#include "process_run.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString appId = QStringLiteral(PULVANO_APP_ID);

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Width and height from a PNG's header chunk.
QSize pngSize(const QByteArray& png) {
    if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n") || png.mid(12, 4) != "IHDR")
        return {};
    auto be32 = [&png](int at) {
        return int(quint8(png[at]) << 24 | quint8(png[at + 1]) << 16 | quint8(png[at + 2]) << 8 |
                   quint8(png[at + 3]));
    };
    return {be32(16), be32(20)};
}

// The texts of every element `name` in an XML document, in document order.
QStringList elementTexts(const QByteArray& xml, const QString& name,
                         const QString& attribute = {}) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != name)
            continue;
        texts << (attribute.isEmpty() ? reader.readElementText()
                                      : reader.attributes().value(attribute).toString());
    }
    return texts;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;

    QString installed(const QString& relative) const { return prefix.filePath(relative); }

private slots:
    void initTestCase() {
        QVERIFY(prefix.isValid());
        const ProcessRun run =
            runProcess(QStringLiteral(CMAKE_COMMAND),
                       {"--install", QStringLiteral(PULVANO_BUILD_DIR), "--prefix", prefix.path()});
        QVERIFY2(run.finished && run.status == 0, describe(run));
    }

    // Exactly the expected files: nothing missing, and no build by-product (a static library,
    // a header, a QML module) carried along.
    void installsTheDesktopFiles() {
        QCOMPARE(filesUnder(prefix.path()), expectedInstall());
        QVERIFY(QFileInfo(installed("bin/pulvano")).isExecutable());
        const ProcessRun run = runProcess(installed("bin/pulvano"), {"--version"});
        QVERIFY2(run.status == 0, describe(run));
    }

    void iconSizes_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("%d px", size) << size;
    }

    // A desktop scales nothing up or down: each PNG is drawn at the size of its folder.
    void iconSizes() {
        QFETCH(int, size);
        const QString path =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId));
        QCOMPARE(pngSize(readAll(path)), QSize(size, size));
    }

    void validators_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addRow("desktop entry")
            << "desktop-file-validate"
            << QStringList{installed("share/applications/" + appId + ".desktop")};
        QTest::addRow("AppStream metadata")
            << "appstreamcli"
            << QStringList{"validate", "--no-net",
                           installed("share/metainfo/" + appId + ".metainfo.xml")};
    }

    void validators() {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP(qPrintable(tool + " is missing: scripts/install-deps installs it"));
        const ProcessRun run = runProcess(program, args);
        QVERIFY2(run.finished && run.status == 0, describe(run));
    }

    // What the files say about each other: a launcher that starts nothing, an icon name that
    // finds no picture or metadata for another version all pass the validators.
    void filesReferToEachOther() {
        QSettings entry(installed("share/applications/" + appId + ".desktop"),
                        QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QVERIFY(QFile::exists(installed("bin/" + entry.value("Exec").toString())));
        QCOMPARE(entry.value("Icon").toString(), appId);
        // X11 desktops match the window's WM_CLASS, which Qt takes from the application name.
        QCOMPARE(entry.value("StartupWMClass").toString(), QStringLiteral("Pulvano"));

        const QByteArray metainfo = readAll(installed("share/metainfo/" + appId + ".metainfo.xml"));
        QCOMPARE(elementTexts(metainfo, "id"), QStringList{appId});
        QCOMPARE(elementTexts(metainfo, "launchable"), QStringList{appId + ".desktop"});
        QCOMPARE(elementTexts(metainfo, "binary"), QStringList{"pulvano"});
        const QStringList releases = elementTexts(metainfo, "release", "version");
        QVERIFY(!releases.isEmpty());
        QCOMPARE(releases.first(), QStringLiteral(PULVANO_VERSION));
        QCOMPARE(elementTexts(metainfo, "lang").size(), 12);

        // Screenshots are linked by their path in the repository.
        const QStringList images = elementTexts(metainfo, "image");
        QVERIFY(!images.isEmpty());
        for (const QString& url : images) {
            const QString base = QStringLiteral(PULVANO_SOURCE_URL) + '/';
            QVERIFY2(url.startsWith(base), qPrintable(url));
            const QString inRepository =
                QStringLiteral(PULVANO_SOURCE_DIR "/") + url.mid(base.size());
            QVERIFY2(pngSize(readAll(inRepository)).isValid(), qPrintable(inRepository));
        }
    }

    // Last: takes away what the other checks read.
    void uninstallRemovesEverything() {
        const ProcessRun run = runProcess(QStringLiteral(PULVANO_SOURCE_DIR "/scripts/uninstall"),
                                          {QStringLiteral(PULVANO_BUILD_DIR), prefix.path()});
        QVERIFY2(run.finished && run.status == 0, describe(run));
        QCOMPARE(filesUnder(prefix.path()), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
