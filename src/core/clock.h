#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace pv {

// The program's one source of "now". Production reads the system clocks; tests use
// ManualTime, whose virtual time only moves when a test advances it.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time in microseconds since the Unix epoch.
    virtual qint64 wallMicros() const = 0;
    // Monotonic time in microseconds from an arbitrary origin; never jumps.
    virtual qint64 monotonicMicros() const = 0;

    // Local date-time; QDateTime keeps milliseconds, wallMicros() has the rest.
    QDateTime now() const;
};

// Measures elapsed time on a Clock's monotonic time. Starts stopped at zero.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}

    void start();
    void stop();
    void reset();
    bool isRunning() const { return running_; }
    qint64 elapsedMicros() const;
    qint64 elapsedMillis() const { return elapsedMicros() / 1000; }

private:
    const Clock* clock_;
    bool running_ = false;
    qint64 startedAt_ = 0;
    qint64 accumulated_ = 0;
};

} // namespace pv
