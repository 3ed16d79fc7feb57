#pragma once

#include "clock.h"
#include "scheduler.h"

#include <QDateTime>
#include <map>
#include <memory>

namespace pv {

// Virtual time for tests: clocks stand still until advance() moves them, and due timers
// fire in order of their due time (then of creation), each seeing "now" at its due time.
class ManualTime final : public Clock, public Scheduler {
public:
    // Starts at the given local wall-clock time (default: a fixed Monday noon).
    explicit ManualTime(const QDateTime& start = QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    ~ManualTime() override;

    qint64 wallMicros() const override { return wallOrigin_ + now_; }
    qint64 monotonicMicros() const override { return now_; }

    TimerHandle singleShot(Millis delay, std::function<void()> callback) override;
    TimerHandle periodic(Millis interval, std::function<void()> callback) override;

    // Moves time forward, firing every timer that falls due on the way.
    void advance(Millis by);
    void advanceMicros(qint64 micros);
    // Fires only the timers already due at the current time.
    void runDue() { advanceMicros(0); }
    // Sets the wall clock (the monotonic clock is unaffected), as when the user changes
    // the system time.
    void setWallClock(const QDateTime& local);
    // Number of timers waiting to fire.
    int pendingTimers() const { return int(queue_.size()); }

private:
    struct Entry;
    friend class ManualTimer;
    void schedule(const std::shared_ptr<Entry>& entry);
    void unschedule(const Entry* entry);

    qint64 now_ = 0;
    qint64 wallOrigin_ = 0;
    quint64 sequence_ = 0;
    std::multimap<std::pair<qint64, quint64>, std::shared_ptr<Entry>> queue_;
    std::shared_ptr<bool> alive_;
};

} // namespace pv
