#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace pv {

// Keeps the screen awake while sound plays. Requests that fail are ignored.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// The order of inhibit and release requests to a screen saver whose answers come later:
// one request at a time, each answer checked against what is wanted by then, so a quick
// on-off-on never releases a cookie that was not yet granted, nor leaves one held. An
// inhibit that fails is not repeated until the lock is switched on again.
class InhibitSequence {
public:
    // Asks for an inhibit; the answer is the cookie, or nothing when it failed.
    using Inhibit = std::function<void(std::function<void(std::optional<unsigned>)> answer)>;
    // Releases a cookie; `done` runs when the answer (whatever it is) has come.
    using Release = std::function<void(unsigned cookie, std::function<void()> done)>;

    InhibitSequence(Inhibit inhibit, Release release);
    ~InhibitSequence() { *alive_ = false; }
    InhibitSequence(const InhibitSequence&) = delete;
    InhibitSequence& operator=(const InhibitSequence&) = delete;

    void want(bool on);
    bool wanted() const { return wanted_; }
    // A cookie is held (granted and not yet released).
    bool held() const { return cookie_.has_value(); }
    bool requestInFlight() const { return inFlight_; }

private:
    void next();

    Inhibit inhibit_;
    Release release_;
    bool wanted_ = false;
    bool inFlight_ = false;
    bool refused_ = false; // the last inhibit failed while wanted; not retried
    std::optional<unsigned> cookie_;
    // Answers arriving after the sequence has gone find it expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Keeps the desktop's screen saver away through org.freedesktop.ScreenSaver on the session
// bus, reached on first use. Its calls never wait on the user-interface thread: a screen
// saver slow to answer, or a bus without one, must not hold up a play button.
class ScreenSaverWakeLock final : public WakeLock {
public:
    ScreenSaverWakeLock();
    ~ScreenSaverWakeLock() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return sequence_.wanted(); }

private:
    void inhibit(std::function<void(std::optional<unsigned>)> answer);
    void release(unsigned cookie, std::function<void()> done);
    QDBusConnection& bus();

    std::optional<QDBusConnection> bus_;
    // Parent of the calls' watchers: answers after the lock has gone reach nobody.
    std::unique_ptr<QObject> calls_;
    InhibitSequence sequence_;
};

} // namespace pv
