#pragma once

#include "core/frame_ticker.h"

#include <optional>

namespace pv::test {

// A ticker that fires only when a test says a frame has passed.
class ManualFrameTicker final : public FrameTicker {
public:
    void setCallback(std::function<void()> onFrame) override { onFrame_ = std::move(onFrame); }
    void setActive(bool active) override { active_ = active; }
    bool isActive() const override { return active_; }
    // Frames are still delivered only when a test asks; the wait is kept for it to check.
    void skipFor(std::chrono::microseconds wait) override { skipped = wait; }
    std::optional<std::chrono::microseconds> skipped;
    // Delivers one frame if active; returns whether it did.
    bool frame() {
        if (!active_ || !onFrame_)
            return false;
        onFrame_();
        return true;
    }

private:
    std::function<void()> onFrame_;
    bool active_ = false;
};

} // namespace pv::test
