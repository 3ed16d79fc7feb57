#include "wake_lock.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace pv {

namespace {
const char* service = "org.freedesktop.ScreenSaver";
const char* path = "/org/freedesktop/ScreenSaver";
} // namespace

ScreenSaverWakeLock::~ScreenSaverWakeLock() {
    setEnabled(false);
}

void ScreenSaverWakeLock::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Asynchronous calls would race inhibit against uninhibit; these are short and rare.
    QDBusInterface screenSaver(QString::fromLatin1(service), QString::fromLatin1(path),
                               QString::fromLatin1(service), bus);
    if (!screenSaver.isValid())
        return;
    if (enabled) {
        QDBusReply<uint> reply = screenSaver.call(
            QStringLiteral("Inhibit"), QStringLiteral("Pulvano"), QStringLiteral("Playing"));
        haveCookie_ = reply.isValid();
        cookie_ = haveCookie_ ? reply.value() : 0;
    } else if (haveCookie_) {
        screenSaver.call(QStringLiteral("UnInhibit"), cookie_);
        haveCookie_ = false;
    }
}

} // namespace pv
