// The Debian package CPack makes from the built tree (`make package`): its contents and the
// fields apt reads. The package is never installed here.
#include "desktop_files.h"
#include "process_run.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

// Builds the package once in initTestCase into a temporary folder. Each check then reads that one
// .deb through dpkg-deb without installing it.
class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir out;
    // Path of the single package built by initTestCase; it stays empty if setup stopped early.
    QString deb;

    // Returns one control field as dpkg-deb -f prints it, trimmed. It gives an empty string when
    // dpkg-deb fails, so the compare that follows fails with a readable message.
    QString field(const QString& name) const {
        const ProcessRun run = runProcess(QStringLiteral("dpkg-deb"), {"-f", deb, name});
        return run.status == 0 ? run.out.trimmed() : QString();
    }

private slots:
    void initTestCase() {
        // dpkg-shlibdeps is needed because the Depends field is computed from the program's
        // libraries. If either tool is missing, the whole test case is skipped rather than failed.
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is missing: scripts/install-deps installs it")
                                     .arg(QLatin1String(tool))));
        QVERIFY(out.isValid());
        // Packaging gets four minutes, four times the default in runProcess.
        const ProcessRun run = runProcess(
            QStringLiteral(CPACK_COMMAND),
            {"--config", QStringLiteral(PULVANO_BUILD_DIR "/CPackConfig.cmake"), "-B", out.path()},
            QProcessEnvironment::systemEnvironment(), 240000);
        QVERIFY2(run.finished && run.status == 0, describe(run));
        // The output folder is fresh, so exactly one match means CPack made exactly one package of
        // that name.
        const QStringList debs = QDir(out.path()).entryList({"pulvano_*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        deb = out.filePath(debs.first());
    }

    // The same files as an install, under /usr.
    void holdsTheInstall() {
        const ProcessRun run = runProcess(QStringLiteral("dpkg-deb"), {"--contents", deb});
        QVERIFY2(run.status == 0, describe(run));
        QStringList files;
        // Each listing line is tar-style: mode, owner, size, date, time, then the path, which
        // starts at field 5. Stripping ./usr/ turns ./usr/bin/pulvano into bin/pulvano, the form
        // expectedInstall uses.
        for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith('d')) // folders
                files << line.section(QRegularExpression("\\s+"), 5)
                             .remove(QRegularExpression("^\\./usr/"));
        files.sort();
        QCOMPARE(files, expectedInstall());
        // The executable bit must survive packaging. It is read from the mode column of that one
        // line.
        QVERIFY2(run.out.contains(QRegularExpression("^-rwxr-xr-x .* \\./usr/bin/pulvano$",
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(run.out));
    }

    void fields() {
        QCOMPARE(field("Package"), QStringLiteral("pulvano"));
        QCOMPARE(field("Version"), QStringLiteral(PULVANO_VERSION));
        // Depends is matched by substring, so the order of entries and the exact minimum versions
        // do not matter.
        const QString depends = field("Depends");
        // Computed from the program's libraries, with versions...
        for (const char* library :
             {"libc6 (>=", "libqt6quick6 (>=", "libopenal1 (>=", "libsndfile1 (>="})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        // ...and what Qt loads by name, which no library lookup finds.
        for (const char* module : {"qml6-module-qtquick-controls", "qml6-module-qtquick-window",
                                   "qml6-module-qtquick-shapes"})
            QVERIFY2(depends.contains(QLatin1String(module)), qPrintable(depends));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
