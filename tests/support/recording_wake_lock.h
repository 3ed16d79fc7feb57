#pragma once

#include "platform/wake_lock.h"

namespace pv::test {

// Remembers the requested state only.
class RecordingWakeLock final : public WakeLock {
public:
    void setEnabled(bool enabled) override {
        if (enabled != enabled_)
            ++changes;
        enabled_ = enabled;
    }
    bool isEnabled() const override { return enabled_; }
    int changes = 0;

private:
    bool enabled_ = false;
};

} // namespace pv::test
