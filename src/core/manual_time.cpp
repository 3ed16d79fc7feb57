/*
 * Keeps virtual timers in a queue ordered by due time, then by creation sequence. advanceMicros()
 * pops each entry due by the target, moves now_ to its due time, requeues periodic entries one
 * interval later and then calls back. Each handle shares its entry and a liveness flag with
 * ManualTime, so cancelling after ManualTime is gone only marks the entry inactive.
 */
#include "manual_time.h"

namespace pv {

struct ManualTime::Entry {
    qint64 due = 0;
    quint64 seq = 0;
    qint64 interval = 0; // 0 for a one-shot timer
    bool active = true;
    std::function<void()> callback;
};

class ManualTimer final : public Timer {
public:
    ManualTimer(ManualTime* time, std::shared_ptr<ManualTime::Entry> entry,
                std::shared_ptr<bool> alive)
        : time_(time), entry_(std::move(entry)), alive_(std::move(alive)) {}
    ~ManualTimer() override { cancel(); }
    void cancel() override {
        if (entry_->active && *alive_)
            time_->unschedule(entry_.get());
        entry_->active = false;
    }
    bool isActive() const override { return entry_->active; }

private:
    ManualTime* time_;
    std::shared_ptr<ManualTime::Entry> entry_;
    std::shared_ptr<bool> alive_;
};

ManualTime::ManualTime(const QDateTime& start)
    : wallOrigin_(start.toMSecsSinceEpoch() * 1000), alive_(std::make_shared<bool>(true)) {}

ManualTime::~ManualTime() {
    *alive_ = false;
}

TimerHandle ManualTime::singleShot(Millis delay, std::function<void()> callback) {
    auto entry = std::make_shared<Entry>();
    // A negative delay counts as zero, so the timer fires on the next runDue().
    entry->due = now_ + std::max<qint64>(0, delay.count()) * 1000;
    entry->callback = std::move(callback);
    schedule(entry);
    return std::make_unique<ManualTimer>(this, entry, alive_);
}

TimerHandle ManualTime::periodic(Millis interval, std::function<void()> callback) {
    auto entry = std::make_shared<Entry>();
    // An interval below one millisecond becomes one; with zero, a requeued entry would fall due
    // again at once and advancing would never end.
    entry->interval = std::max<qint64>(1, interval.count()) * 1000;
    entry->due = now_ + entry->interval;
    entry->callback = std::move(callback);
    schedule(entry);
    return std::make_unique<ManualTimer>(this, entry, alive_);
}

void ManualTime::schedule(const std::shared_ptr<Entry>& entry) {
    entry->seq = ++sequence_;
    queue_.emplace(std::make_pair(entry->due, entry->seq), entry);
}

void ManualTime::unschedule(const Entry* entry) {
    // The (due, seq) key is unique because every schedule() takes a fresh seq.
    auto it = queue_.find({entry->due, entry->seq});
    if (it != queue_.end() && it->second.get() == entry)
        queue_.erase(it);
}

void ManualTime::advance(Millis by) {
    advanceMicros(by.count() * 1000);
}

void ManualTime::advanceMicros(qint64 micros) {
    const qint64 target = now_ + std::max<qint64>(0, micros);
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        auto entry = queue_.begin()->second;
        queue_.erase(queue_.begin());
        now_ = std::max(now_, entry->due);
        if (entry->interval > 0) {
            entry->due += entry->interval;
            // Requeued before the callback runs, so a cancel() from inside the callback finds and
            // removes it; e.g. an interval of 100 ms from a due time of 100 ms gives 200 ms, which
            // fires in this same loop if the target is at least that.
            schedule(entry);
        } else {
            entry->active = false;
        }
        auto callback = entry->callback; // the callback may cancel or drop its own timer
        callback();
    }
    // Time lands on the target even when no timer fell due on the way.
    now_ = target;
}

void ManualTime::setWallClock(const QDateTime& local) {
    wallOrigin_ = local.toMSecsSinceEpoch() * 1000 - now_;
}

} // namespace pv
