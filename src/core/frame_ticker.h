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

} // namespace pv
