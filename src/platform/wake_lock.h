#pragma once

namespace pv {

// Keeps the screen awake while sound plays. Requests that fail are ignored.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// Keeps the desktop's screen saver away through org.freedesktop.ScreenSaver.
class ScreenSaverWakeLock final : public WakeLock {
public:
    ~ScreenSaverWakeLock() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }

private:
    bool enabled_ = false;
    unsigned cookie_ = 0;
    bool haveCookie_ = false;
};

} // namespace pv
