/*
 * Supplies real time: wall time from the system clock, monotonic time from an elapsed timer
 * started at construction, and timers that each own a QTimer started as soon as the timer is
 * built. Destroying a handle destroys its QTimer, so no timeout can arrive after that.
 */
#include "system_time.h"

#include <QTimer>
#include <chrono>

namespace pv {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer(Millis interval, bool periodic, std::function<void()> callback)
        : callback_(std::move(callback)) {
        // PreciseTimer keeps millisecond accuracy instead of letting Qt coarsen the interval.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(!periodic);
        timer_.setInterval(int(interval.count()));
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Copy first: the callback may destroy this timer.
            auto cb = callback_;
            cb();
        });
        timer_.start();
    }
    void cancel() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> callback_;
};

} // namespace

SystemTime::SystemTime() {
    monotonic_.start();
}

qint64 SystemTime::wallMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

qint64 SystemTime::monotonicMicros() const {
    return monotonic_.nsecsElapsed() / 1000;
}

TimerHandle SystemTime::singleShot(Millis delay, std::function<void()> callback) {
    return std::make_unique<QtTimer>(delay, false, std::move(callback));
}

TimerHandle SystemTime::periodic(Millis interval, std::function<void()> callback) {
    return std::make_unique<QtTimer>(interval, true, std::move(callback));
}

SystemTime& SystemTime::instance() {
    // Built on the first call (thread-safe by the language rules) and kept until the program
    // exits.
    static SystemTime time;
    return time;
}

} // namespace pv
