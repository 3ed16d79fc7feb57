#pragma once

#include "platform/wake_lock.h"

#include <QStringList>

namespace pv::test {

// Remembers the requested state and its changes ("on", "off").
class RecordingWakeLock final : public WakeLock {
public:
    void setEnabled(bool enabled) override {
        if (enabled != enabled_) {
            ++changes;
            log << (enabled ? "on" : "off");
        }
        enabled_ = enabled;
    }
    bool isEnabled() const override { return enabled_; }
    int changes = 0;
    QStringList log;

private:
    bool enabled_ = false;
};

} // namespace pv::test
