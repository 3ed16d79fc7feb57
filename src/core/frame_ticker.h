#pragma once

#include <functional>

namespace pv {

// Calls back once per displayed frame while active. The window's ticker follows the
// display; tests drive a manual one.
class FrameTicker {
public:
    virtual ~FrameTicker() = default;
    virtual void setCallback(std::function<void()> onFrame) = 0;
    // While inactive no frames are requested, so an idle screen costs nothing.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
};

// A ticker that fires only when a test says a frame has passed.
class ManualFrameTicker final : public FrameTicker {
public:
    void setCallback(std::function<void()> onFrame) override { onFrame_ = std::move(onFrame); }
    void setActive(bool active) override { active_ = active; }
    bool isActive() const override { return active_; }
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

} // namespace pv
