/*
 * Drives the screen saver's inhibit over D-Bus in two layers. InhibitSequence turns the wanted
 * on/off state into one Inhibit or UnInhibit request at a time, and ScreenSaverWakeLock supplies
 * those requests as asynchronous calls to org.freedesktop.ScreenSaver whose replies feed back into
 * the sequence. Each reply calls next() again, which compares what is wanted with what is held and
 * sends the following request, if any.
 */
#include "wake_lock.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWakeLock, "pulvano.wakelock", QtWarningMsg)

namespace pv {

// ---- The order of requests

InhibitSequence::InhibitSequence(Inhibit inhibit, Release release)
    : inhibit_(std::move(inhibit)), release_(std::move(release)) {}

void InhibitSequence::want(bool on) {
    // Switching on again tries once more after a refusal.
    if (on && !wanted_)
        refused_ = false;
    wanted_ = on;
    next();
}

void InhibitSequence::next() {
    if (inFlight_)
        return;
    // Copied into each callback, so an answer arriving after the sequence is destroyed reads false
    // and touches nothing.
    const auto alive = alive_;
    if (wanted_ && !cookie_ && !refused_) {
        inFlight_ = true;
        inhibit_([this, alive](std::optional<unsigned> cookie) {
            if (!*alive)
                return;
            inFlight_ = false;
            cookie_ = cookie;
            // An empty answer marks a refusal, so the next() below sends nothing new until
            // want(true) clears it after a switch off.
            refused_ = !cookie;
            next();
        });
    } else if (!wanted_ && cookie_) {
        inFlight_ = true;
        // The cookie is taken out before the release is sent, so held() is false at once and a
        // later want(true) inhibits afresh once this release has answered.
        const unsigned cookie = *std::exchange(cookie_, std::nullopt);
        release_(cookie, [this, alive] {
            if (!*alive)
                return;
            inFlight_ = false;
            next();
        });
    }
}

// ---- Over the session bus

namespace {

QDBusMessage screenSaverCall(const char* method) {
    const QString name = QStringLiteral("org.freedesktop.ScreenSaver");
    return QDBusMessage::createMethodCall(name, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          name, QString::fromLatin1(method));
}

} // namespace

ScreenSaverWakeLock::ScreenSaverWakeLock()
    : calls_(std::make_unique<QObject>()),
      sequence_([this](auto answer) { inhibit(std::move(answer)); },
                [this](unsigned cookie, auto done) { release(cookie, std::move(done)); }) {}

ScreenSaverWakeLock::~ScreenSaverWakeLock() {
    // The release is sent without waiting for its answer; a screen saver also drops the
    // inhibits of a program that has left the bus.
    sequence_.want(false);
}

void ScreenSaverWakeLock::setEnabled(bool enabled) {
    sequence_.want(enabled);
}

QDBusConnection& ScreenSaverWakeLock::bus() {
    // The connection is looked up once and kept even when it is not connected, so a missing bus is
    // logged once and each later inhibit fails at once.
    if (!bus_) {
        bus_ = QDBusConnection::sessionBus();
        if (!bus_->isConnected())
            qCDebug(lcWakeLock).noquote() << "no session bus:" << bus_->lastError().message();
    }
    return *bus_;
}

void ScreenSaverWakeLock::inhibit(std::function<void(std::optional<unsigned>)> answer) {
    // Without a bus the answer comes synchronously: next() has already set inFlight_, the callback
    // clears it, marks the refusal and calls next(), which then sends nothing.
    if (!bus().isConnected()) {
        answer(std::nullopt);
        return;
    }
    QDBusMessage call = screenSaverCall("Inhibit");
    call << QStringLiteral("Pulvano") << QStringLiteral("Playing");
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), calls_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, calls_.get(),
                     [watcher, answer = std::move(answer)] {
                         // The watcher is inside its own finished signal, so it is deleted later
                         // rather than at once; its parent calls_ also deletes any still pending
                         // when the lock goes.
                         watcher->deleteLater();
                         const QDBusPendingReply<uint> reply = *watcher;
                         if (reply.isError()) {
                             qCDebug(lcWakeLock).noquote()
                                 << "inhibit refused:" << reply.error().name()
                                 << reply.error().message();
                             answer(std::nullopt);
                             return;
                         }
                         qCDebug(lcWakeLock) << "inhibited, cookie" << reply.value();
                         answer(reply.value());
                     });
}

void ScreenSaverWakeLock::release(unsigned cookie, std::function<void()> done) {
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << cookie;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), calls_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, calls_.get(),
                     [watcher, cookie, done = std::move(done)] {
                         watcher->deleteLater();
                         qCDebug(lcWakeLock) << "released cookie" << cookie;
                         done();
                     });
}

} // namespace pv
