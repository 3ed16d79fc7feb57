#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace pv {

using Millis = std::chrono::milliseconds;

// A running one-shot or periodic timer. Destroying the handle cancels the timer, so an
// owner that goes away can never be called back.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

using TimerHandle = std::unique_ptr<Timer>;

// Every timer of the program is started here. Production uses QTimer; tests use
// ManualTime, which fires due timers in order as virtual time advances.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual TimerHandle singleShot(Millis delay, std::function<void()> callback) = 0;
    virtual TimerHandle periodic(Millis interval, std::function<void()> callback) = 0;
};

} // namespace pv
