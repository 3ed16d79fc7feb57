// Loaded into the real app by the real-window scenarios (LD_PRELOAD), never built into it:
// it lets a scenario call the window modes' operations whose buttons live in a part of the
// frame a scenario cannot rely on. It watches one file, named by PULVANO_E2E_REMOTE; each
// line written to it names an operation of the home screen's window modes (enterMini,
// exitMini, toggleAlwaysOnTop), which is invoked through Qt's meta-object system and
// confirmed on stderr as "remote: <operation>".
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <cstdio>

namespace {

QObject* windowModes() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* home = window->property("home").value<QObject*>();
        if (home)
            return home->property("windowModes").value<QObject*>();
    }
    return nullptr;
}

void poll(const QString& path) {
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    file.remove();
    QObject* modes = windowModes();
    for (const QByteArray& line : lines) {
        const QByteArray operation = line.trimmed();
        if (operation.isEmpty())
            continue;
        const bool done = modes && QMetaObject::invokeMethod(modes, operation.constData());
        std::fprintf(stderr, "remote: %s%s\n", operation.constData(), done ? "" : " failed");
        std::fflush(stderr);
    }
}

void startWatching() {
    const QString path = qEnvironmentVariable("PULVANO_E2E_REMOTE");
    if (path.isEmpty())
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [path] { poll(path); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
