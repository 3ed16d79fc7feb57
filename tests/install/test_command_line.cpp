// The real program's answers before any window exists: what it prints and its exit status.
#include "process_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using Env = QList<QPair<QString, QString>>;

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // A user's environment without any display: only what each row adds.
    QProcessEnvironment environment(const Env& extra) const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), home.path());
        // An empty runtime folder: no Wayland socket to find by its default name.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        return env;
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        // The stale displays below must really be absent on this machine.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X4711")));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X4712")));
    }

    void answers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Env>("env");
        QTest::addColumn<int>("status");
        // Which stream carries the one line, and a pattern it must match.
        QTest::addColumn<bool>("onStdout");
        QTest::addColumn<QString>("pattern");

        const Env staleX{{"DISPLAY", ":4711"}};
        const QString version = QStringLiteral(PULVANO_VERSION);

        // --help and --version need no display, not even a working one.
        QTest::addRow("--help") << QStringList{"--help"} << staleX << 0 << true
                                << "^Usage: pulvano .*--version";
        QTest::addRow("-h") << QStringList{"-h"} << Env{} << 0 << true << "^Usage: pulvano ";
        QTest::addRow("--version") << QStringList{"--version"} << staleX << 0 << true
                                   << "^Pulvano " + QRegularExpression::escape(version) + "$";

        QTest::addRow("unknown option") << QStringList{"--bogus"} << Env{} << 2 << false
                                        << "^pulvano: unknown argument \"--bogus\"";
        QTest::addRow("a file name")
            << QStringList{"song.mid"} << Env{} << 2 << false << "unknown argument \"song.mid\"";
        QTest::addRow("unknown after --help")
            << QStringList{"--help", "-x"} << Env{} << 2 << false << "unknown argument \"-x\"";
        QTest::addRow("Qt option without value")
            << QStringList{"-platform"} << Env{} << 2 << false << "-platform needs a value";

        // The toolkit aborted (status 134) with a page about plugins; it is a wrong argument.
        QTest::addRow("unknown platform")
            << QStringList{"-platform", "nosuch"} << staleX << 2 << false
            << "^pulvano: -platform: the platform plugin \"nosuch\" is not installed; "
               "these are: .*offscreen";
        QTest::addRow("no known platform in a list")
            << QStringList{"--platform", "NoSuch:option=1;neither"} << Env{} << 2 << false
            << "none of the platform plugins \"nosuch\", \"neither\" is installed";
        QTest::addRow("unknown platform through Qt's platform variable")
            << QStringList{} << Env{{"QT_QPA_PLATFORM", "nosuch"}} << 1 << false
            << "^Pulvano cannot start: QT_QPA_PLATFORM: the platform plugin \"nosuch\" is not "
               "installed; these are: .*xcb";

        QTest::addRow("no display")
            << QStringList{} << Env{} << 1 << false << "no display was found";
        // A stale DISPLAY used to abort inside the toolkit (status 134, many lines).
        QTest::addRow("stale X display")
            << QStringList{} << staleX << 1 << false << "X display \":4711\" cannot be opened";
        QTest::addRow("stale X display through Qt's platform variable")
            << QStringList{} << Env{{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", "xcb"}} << 1 << false
            << "X display \":4711\" cannot be opened";
        QTest::addRow("stale Wayland display")
            << QStringList{} << Env{{"WAYLAND_DISPLAY", "pulvano-none"}} << 1 << false
            << "Wayland display \"pulvano-none\" cannot be opened";
        QTest::addRow("both stale")
            << QStringList{} << Env{{"WAYLAND_DISPLAY", "pulvano-none"}, {"DISPLAY", ":4711"}} << 1
            << false << "neither the Wayland display \"pulvano-none\" nor the X display";
        // Qt's own options pass the command line and are the ones the display check follows.
        QTest::addRow("Qt's -display option")
            << QStringList{"-platform", "xcb", "-display", ":4712"} << staleX << 1 << false
            << "X display \":4712\" cannot be opened";
    }

    void answers() {
        QFETCH(QStringList, args);
        QFETCH(Env, env);
        QFETCH(int, status);
        QFETCH(bool, onStdout);
        QFETCH(QString, pattern);

        const ProcessRun run =
            runProcess(QStringLiteral(PULVANO_APP), args, environment(env), 20000);
        QVERIFY2(run.finished, describe(run));
        QVERIFY2(run.status == status, describe(run));
        const QString& said = onStdout ? run.out : run.err;
        const QString& quiet = onStdout ? run.err : run.out;
        // Exactly one line, ended by a newline, and nothing on the other stream.
        QVERIFY2(said.endsWith('\n') && said.count('\n') == 1, describe(run));
        QVERIFY2(quiet.isEmpty(), describe(run));
        QVERIFY2(QRegularExpression(pattern).match(said.trimmed()).hasMatch(), describe(run));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
