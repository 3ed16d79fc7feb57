#pragma once

#include <chrono>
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
    // Every frame of the next `wait` would show the same picture: the ticker may let them
    // go and call back again after that, then once per frame as before. A ticker that
    // cannot wait calls back as usual.
    virtual void skipFor(std::chrono::microseconds wait) { (void)wait; }
};

} // namespace pv
