#pragma once

#include "clock.h"
#include "scheduler.h"

#include <QElapsedTimer>

namespace pv {

// The real clocks and QTimer-based timers, used by the running program.
class SystemTime final : public Clock, public Scheduler {
public:
    SystemTime();

    qint64 wallMicros() const override;
    qint64 monotonicMicros() const override;

    TimerHandle singleShot(Millis delay, std::function<void()> callback) override;
    TimerHandle periodic(Millis interval, std::function<void()> callback) override;

    // The process-wide instance for production wiring (never used by tests).
    static SystemTime& instance();

private:
    QElapsedTimer monotonic_;
};

} // namespace pv
