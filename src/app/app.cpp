#include "app.h"

#include "audio/openal_device.h"
#include "core/system_time.h"
#include "home/home_page_state.h"
#include "l10n/locale_controller.h"
#include "platform/qt_window_manager.h"
#include "platform/wake_lock.h"
#include "platform/window_frame_ticker.h"
#include "settings/json_file_store.h"
#include "widgets/theme.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

Q_LOGGING_CATEGORY(lcStartup, "pulvano.startup", QtWarningMsg)

namespace pv {

namespace {

// Without a display the toolkit would abort with a long message; say it in one line.
bool haveDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Whether OpenGL is drawn by the processor (Mesa's llvmpipe and kin, as on a machine
// without a graphics card or under a virtual display).
bool openGlIsSoftware() {
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const auto* renderer =
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray name = QByteArray(renderer ? renderer : "").toLower();
    context.doneCurrent();
    return name.contains("llvmpipe") || name.contains("softpipe") ||
           name.contains("software rasterizer") || name.contains("swrast");
}

// Qt Quick on a software OpenGL redraws the whole window on every frame, which costs more
// than a processor core while the dial animates; its own software renderer repaints only
// what changed. The dial then paints its glow itself instead of running the glow program.
void chooseSceneRenderer() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ||
        !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    if (openGlIsSoftware())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace

int runApp(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!haveDisplay()) {
        std::fprintf(stderr, "Pulvano needs a graphical desktop, but no display was found "
                             "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n");
        return 1;
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pulvano"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pulvano"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pulvano"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    chooseSceneRenderer();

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

    OpenAlDevice audio;
    WindowFrameTicker ticker;
    ScreenSaverWakeLock wakeLock;
    HomePageState home({audio, time, time, ticker, windowManager, wakeLock, store});
    home.clearLocaleOverride = [&locale] { return locale.saveLocaleOverride(std::nullopt); };

    QQmlApplicationEngine engine;
    // Static QML modules serve their files from resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&locale, &LocaleController::languageChanged, &engine,
                     &QQmlEngine::retranslate);
    engine.setInitialProperties(
        {{QStringLiteral("home"), QVariant::fromValue(&home)},
         {QStringLiteral("localeController"), QVariant::fromValue<QObject*>(&locale)}});
    engine.load(QUrl(QStringLiteral("qrc:/Pulvano/frame/Main.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "Pulvano could not load its main window.\n");
        return 1;
    }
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

    const int status = app.exec();
    home.dispose();
    return status;
}

} // namespace pv
