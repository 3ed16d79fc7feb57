/*
 * Turns wall-clock microseconds into a local date-time and measures elapsed time by summing the
 * monotonic intervals between each start and stop.
 */
#include "clock.h"

namespace pv {

QDateTime Clock::now() const {
    return QDateTime::fromMSecsSinceEpoch(wallMicros() / 1000, Qt::LocalTime);
}

void Stopwatch::start() {
    if (running_)
        return;
    running_ = true;
    startedAt_ = clock_->monotonicMicros();
}

void Stopwatch::stop() {
    if (!running_)
        return;
    accumulated_ += clock_->monotonicMicros() - startedAt_;
    running_ = false;
}

void Stopwatch::reset() {
    accumulated_ = 0;
    // Leaves running_ as it is: a running stopwatch keeps running and counts again from now.
    startedAt_ = clock_->monotonicMicros();
}

qint64 Stopwatch::elapsedMicros() const {
    return accumulated_ + (running_ ? clock_->monotonicMicros() - startedAt_ : 0);
}

} // namespace pv
