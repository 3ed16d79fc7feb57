#include "app.h"

#include "audio/openal_capture.h"
#include "audio/openal_device.h"
#include "core/random_source.h"
#include "core/system_time.h"
#include "home/home_page_state.h"
#include "home/user_questions.h"
#include "home/window_modes.h"
#include "l10n/locale_controller.h"
#include "platform/audio_startup.h"
#include "platform/display_probe.h"
#include "platform/platform_plugins.h"
#include "platform/qt_window_manager.h"
#include "platform/renderer_policy.h"
#include "platform/termination_signals.h"
#include "platform/url_opener.h"
#include "platform/wake_lock.h"
#include "platform/window_frame_ticker.h"
#include "practice/practice_store.h"
#include "settings/json_file_store.h"
#include "widgets/theme.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

Q_LOGGING_CATEGORY(lcStartup, "pulvano.startup", QtWarningMsg)

namespace pv {

namespace {

// The answer of one run of the window: an exit status, or a request to start the program
// again with the software renderer.
struct RunResult {
    int status = 0;
    bool restartInSoftware = false;
    // The termination signal that closed the window, 0 for none.
    int signal = 0;
};

// The platform QT_QPA_PLATFORM names when the command line names none (the command line's
// own was checked with the other arguments): one line when no such plugin is installed.
QString environmentPlatformProblem(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            return {};
    }
    const QString missing = missingPlatform(qEnvironmentVariable("QT_QPA_PLATFORM"),
                                            qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Pulvano cannot start: QT_QPA_PLATFORM: %1.").arg(missing);
}

RunResult runWindow(int argc, char* argv[], const QElapsedTimer& sinceStart) {
    if (const QString problem = environmentPlatformProblem(argc, argv); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return {1};
    }
    DisplayGraphics graphics;
    if (const std::string problem = displayProblem(argc, argv, &graphics); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return {1};
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pulvano"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pulvano"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pulvano"));
    // The desktop entry's name: docks and task switchers group the window under its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PULVANO_APP_ID));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const RendererChoice renderer = chooseSceneRenderer(graphics);
    qCDebug(lcStartup) << "renderer:" << (renderer.software ? "software" : "default") << "-"
                       << renderer.reason;

    SystemTime& time = SystemTime::instance();
    JsonFileStore store(JsonFileStore::defaultPath(), time);

    // The stored language comes first, so the first frame is already in it.
    LocaleController locale(store, QLocale::system().uiLanguages());
    locale.loadLocaleOverride();

    QtWindowManager windowManager;
    windowManager.applyOptions({theme::windowSize, true, QStringLiteral("Pulvano")},
                               [&windowManager] {
                                   windowManager.setResizable(false);
                                   windowManager.setMaximizable(false);
                                   windowManager.show();
                                   windowManager.focus();
                               });

    applyAudioStartupPolicy();
    OpenAlDevice audio;
    WindowFrameTicker ticker;
    ScreenSaverWakeLock wakeLock;
    PracticeStore practiceLog(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                              time);
    QuestionHost questions(time);
    SeededRandom random(QRandomGenerator::system()->generate());
    DesktopUrlOpener urls;
    OpenAlCapture microphone;
    HomePageState home({audio, time, time, ticker, windowManager, wakeLock, store, practiceLog,
                        questions, random, urls, microphone});
    // The glow program, which breathes with the play time, runs only on a graphics API.
    home.setTimeShownEveryFrame(!renderer.software);
    home.clearLocaleOverride = [&locale] { return locale.saveLocaleOverride(std::nullopt); };
    home.localeOverrideTag = [&locale] { return locale.localeOverrideTag(); };
    home.setLocaleOverride = [&locale](const QString& tag) {
        return locale.saveLocaleOverride(
            tag.isEmpty() ? std::nullopt : std::optional(LocaleController::parseTag(tag)));
    };
    QObject::connect(&locale, &LocaleController::languageChanged, &home,
                     &HomePageState::retranslate);

    QQmlApplicationEngine engine;
    // Static QML modules serve their files from resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&locale, &LocaleController::languageChanged, &engine,
                     &QQmlEngine::retranslate);
    engine.setInitialProperties(
        {{QStringLiteral("home"), QVariant::fromValue(&home)},
         {QStringLiteral("questions"), QVariant::fromValue(&questions)},
         {QStringLiteral("localeController"), QVariant::fromValue<QObject*>(&locale)}});
    engine.load(QUrl(QStringLiteral("qrc:/Pulvano/frame/Main.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "Pulvano could not load its main window.\n");
        return {1};
    }
    // A graphics API that cannot start (a broken driver, a display without OpenGL) would end
    // the program inside Qt; the software renderer draws the same window without one. Qt
    // Quick settles its renderer once per process, so the program starts again.
    bool restartInSoftware = false;
    QObject::connect(window, &QQuickWindow::sceneGraphError, &app,
                     [&restartInSoftware](QQuickWindow::SceneGraphError, const QString& message) {
                         if (!mayFallBackToSoftware([](const char* n) { return qgetenv(n); })) {
                             qCritical("Pulvano cannot draw its window: %s", qPrintable(message));
                             QCoreApplication::exit(1);
                             return;
                         }
                         qCWarning(lcStartup) << "the graphics API failed to start (" << message
                                              << "); starting again with the software renderer";
                         restartInSoftware = true;
                         QCoreApplication::exit(0);
                     });
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&sinceStart] {
            static bool first = true;
            if (std::exchange(first, false))
                qCDebug(lcStartup) << "first frame after" << sinceStart.elapsed() << "ms";
        },
        Qt::DirectConnection);
    ticker.attach(window);
    windowManager.attach(window);
    home.initState();

    // A session that logs out, a terminal that closes and Ctrl+C close the window the way the
    // user would, so the settings and the practice log are saved before the program ends.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [&home](int number) {
        qCDebug(lcStartup) << "signal" << number << "- saving, then closing";
        // The window may not be shown yet, so its close alone need not end the loop.
        home.closeWindow().then([](const Completion&) { QCoreApplication::quit(); });
    });

    const int status = app.exec();
    home.dispose();
    return {status, restartInSoftware, termination.first()};
}

} // namespace

int runApp(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The toolkit takes its own options out of argv; a restart needs them back.
    std::vector<std::string> arguments(argv, argv + argc);
    const RunResult result = runWindow(argc, argv, sinceStart);
    if (result.signal != 0) {
        // Everything is saved and torn down; whoever sent the signal sees the program end by
        // it, as it would have without the handler (a shell stops its script on Ctrl+C).
        std::signal(result.signal, SIG_DFL);
        std::raise(result.signal);
        return 128 + result.signal;
    }
    if (!result.restartInSoftware)
        return result.status;
    requestSoftwareRendererForRestart();
    std::vector<char*> restartArgv;
    for (std::string& argument : arguments)
        restartArgv.push_back(argument.data());
    restartArgv.push_back(nullptr);
    ::execv("/proc/self/exe", restartArgv.data());
    std::fprintf(stderr, "Pulvano could not start again with the software renderer.\n");
    return 1;
}

} // namespace pv
