#pragma once

#include "day_map.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace pv {

// The accounting core of the practice timer: practice seconds per local calendar day,
// counted in 15-second steps while the program is in use, with the idle time taken back out
// when nobody confirms being present. It does no timing and no file access of its own: the
// home screen calls tick() every 15 seconds and touch() on every user activity.
//
// Days are local calendar days and weeks start on Monday. Stepping from one day to the
// previous follows the calendar, so a 23- or 25-hour day at a daylight-saving change is
// still exactly one day: none is skipped and none is counted twice.
class PracticeClock {
public:
    static constexpr std::chrono::seconds liveIdleAfter{5328}; // 88.8 minutes
    static constexpr std::chrono::seconds testModeIdleAfter{3600};
    static constexpr qint64 stepSeconds = 15;
    // A practice day has at least this many seconds; shorter days count towards sums only.
    static constexpr qint64 practiceDaySeconds = 60;
    static constexpr qint64 maxSessionSeconds = 2147483648;
    // The longest local day: 25 hours, on the day summer time ends. A stored day is read as at
    // most this, so no hand-edited or damaged value can overflow the sums.
    static constexpr qint64 maxDaySeconds = 90000;

    explicit PracticeClock(DayMap days = {}, std::chrono::milliseconds idleAfter = liveIdleAfter);

    // Adds one 15-second step to today and to the session, whatever time really passed.
    // Today stops growing at maxDaySeconds.
    void tick(const QDateTime& now);
    // Records activity and resumes counting.
    void touch(const QDateTime& now);
    // True once `idleAfter` has passed since the last activity while counting.
    bool isIdle(const QDateTime& now) const;
    // Takes the time since the last activity back out of the session and of the most recent
    // days (today and at most the three before it), then stops counting until touch(). Only
    // what the ticks since the last activity added is taken: while the machine slept no tick
    // counted, so the wall-clock span may be far longer than the time counted.
    void stopAndRollback(const QDateTime& now);

    // A copy that later ticks leave alone, for saving while the clock goes on.
    DayMap snapshot() const { return secondsByDay_; }
    const DayMap& secondsByDay() const { return secondsByDay_; }

    qint64 secondsOn(const QDate& date) const;
    // Monday through today.
    qint64 weekSeconds(const QDateTime& now) const;
    // The first of the month through today.
    qint64 monthSeconds(const QDateTime& now) const;
    // Average over this month's practice days up to today (integer division), 0 if none.
    qint64 monthDailyAvgSeconds(const QDateTime& now) const;
    // Consecutive practice days up to today; an unfinished today does not break the streak.
    int streakDays(const QDateTime& now) const;

    std::chrono::milliseconds idleAfter() const { return idleAfter_; }
    bool counting() const { return counting_; }
    qint64 sessionSeconds() const { return sessionSeconds_; }
    std::optional<QDateTime> lastActivity() const { return lastActivity_; }

    // YYYY-MM-DD of a local calendar date.
    static QString dayKey(const QDate& date);
    // h:mm; seconds below a minute are dropped, never rounded up.
    static QString formatHm(qint64 seconds);
    // The day map in a JSON text, in the text's key order. Each number is truncated toward
    // zero and limited to 0..maxDaySeconds. Anything but an object of numbers gives an empty
    // map: one bad value discards the whole text.
    static DayMap decode(const QString& text);
    static DayMap decode(const QByteArray& utf8);
    // As decode(), but tells an unusable text apart from an empty map.
    static std::optional<DayMap> tryDecode(const QByteArray& utf8);
    // The days of a text in which one bad member must not cost the others (a year file):
    // every member whose value is a number, read as decode() reads it, and the count of the
    // members left out because their value is no number (a text, even a numeric one, null,
    // true, a list, an object). No value at all when the text is no JSON object.
    struct DecodedDays {
        DayMap days;
        int skipped = 0;
    };
    static std::optional<DecodedDays> decodeKeeping(const QByteArray& utf8);

private:
    std::chrono::milliseconds idleAfter_;
    DayMap secondsByDay_;
    std::optional<QDateTime> lastActivity_;
    bool counting_ = true;
    qint64 sessionSeconds_ = 0;
    // Seconds the ticks added since the last activity: the most a rollback may take back.
    qint64 countedSinceActivity_ = 0;
};

} // namespace pv
