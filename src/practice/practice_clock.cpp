/*
 * Counts practice seconds per day from periodic ticks, takes back the idle tail when counting
 * stops, sums the stored days into week, month, average and streak figures, and reads stored days
 * back from JSON text. tick() counts only while counting_ is set, which touch() sets and
 * stopAndRollback() clears; countedSinceActivity_ limits what a rollback may take. Decoding first
 * validates the text with QJsonDocument, then ObjectScanner walks it again so the days keep the
 * order in which they are written.
 */
#include "practice_clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pv {

namespace {

// The days of the rollback walk: today and the three before it.
constexpr int rollbackDays = 4;

// A stored day as a whole number of seconds within one day's possible range. Truncation
// comes first, so -0.5 and 0.9 both read as 0.
qint64 daySeconds(double value) {
    // 4.7 reads as 4, and any value above maxDaySeconds reads as that maximum.
    return qint64(std::clamp(std::trunc(value), 0.0, double(PracticeClock::maxDaySeconds)));
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads the members of one JSON object in the order in which they stand in the text
// (QJsonObject sorts its keys). The text has already been checked to be a valid object.
class ObjectScanner {
public:
    explicit ObjectScanner(const QByteArray& text) : s_(text) {}

    // Members whose value is a number go into the days; any other value is stepped over and
    // counted in skipped. A key written twice keeps its first position and its last value.
    std::optional<PracticeClock::DecodedDays> scan() {
        PracticeClock::DecodedDays decoded;
        skipSpace();
        if (!take('{'))
            return std::nullopt;
        skipSpace();
        if (take('}'))
            return decoded;
        for (;;) {
            const auto key = readString();
            skipSpace();
            if (!key || !take(':'))
                return std::nullopt;
            skipSpace();
            const qsizetype valueStart = pos_;
            if (const auto value = readNumber()) {
                decoded.days.insert(*key, *value);
            } else {
                // readNumber may have consumed characters before failing, so the value is read
                // again from its start.
                pos_ = valueStart;
                if (!skipValue())
                    return std::nullopt;
                ++decoded.skipped;
            }
            skipSpace();
            if (take(','))
                skipSpace();
            else if (take('}'))
                return decoded;
            else
                return std::nullopt;
        }
    }

private:
    // Past the end it gives a zero character, which no take() expects, so reading stops there.
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    bool take(char c) {
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }
    void skipSpace() {
        while (pos_ < s_.size() && isSpace(s_[pos_]))
            ++pos_;
    }

    std::optional<QString> readString() {
        if (peek() != '"')
            return std::nullopt;
        const qsizetype start = pos_;
        bool escaped = false;
        // A backslash steps over the next character too, so an escaped quote does not end the
        // string.
        for (++pos_; pos_ < s_.size() && s_[pos_] != '"'; ++pos_) {
            if (s_[pos_] == '\\') {
                escaped = true;
                ++pos_;
            }
        }
        if (!take('"'))
            return std::nullopt;
        // The token still holds both quotes; the plain case cuts one character from each end.
        const QByteArray token = s_.mid(start, pos_ - start);
        if (!escaped)
            return QString::fromUtf8(token.mid(1, token.size() - 2));
        // Escapes are rare in day keys; let the JSON reader undo them.
        const QJsonDocument doc = QJsonDocument::fromJson('[' + token + ']');
        return doc.array().at(0).toString();
    }

    // Steps over one value that is no number: a text, true, false, null, a list or an object.
    bool skipValue() {
        if (peek() == '"')
            return readString().has_value();
        if (peek() == '{' || peek() == '[') {
            // Strings inside are passed whole through readString(), so a bracket in a text does
            // not change the depth; the value ends when the depth returns to 0.
            int depth = 0;
            while (pos_ < s_.size()) {
                const char c = s_[pos_];
                if (c == '"') {
                    if (!readString())
                        return false;
                    continue;
                }
                ++pos_;
                if (c == '{' || c == '[')
                    ++depth;
                else if ((c == '}' || c == ']') && --depth == 0)
                    return true;
            }
            return false;
        }
        const qsizetype start = pos_;
        // Only true, false and null remain here, all lowercase letters.
        while (pos_ < s_.size() && s_[pos_] >= 'a' && s_[pos_] <= 'z')
            ++pos_;
        return pos_ > start;
    }

    std::optional<qint64> readNumber() {
        const qsizetype start = pos_;
        bool integral = true;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            // Signs and digits may stand anywhere in the run; a point or exponent marks the value
            // as not whole.
            if (c == '.' || c == 'e' || c == 'E')
                integral = false;
            else if (!(c == '-' || c == '+' || (c >= '0' && c <= '9')))
                break;
            ++pos_;
        }
        if (pos_ == start)
            return std::nullopt; // a text, null, boolean, list or object
        const QByteArray token = s_.mid(start, pos_ - start);
        bool ok = false;
        if (integral) {
            const qint64 whole = token.toLongLong(&ok);
            if (ok)
                return std::clamp<qint64>(whole, 0, PracticeClock::maxDaySeconds);
        }
        const double real = token.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return daySeconds(real);
    }

    const QByteArray& s_;
    qsizetype pos_ = 0;
};

} // namespace

PracticeClock::PracticeClock(DayMap days, std::chrono::milliseconds idleAfter)
    : idleAfter_(idleAfter), secondsByDay_(std::move(days)) {}

void PracticeClock::tick(const QDateTime& now) {
    if (!counting_)
        return;
    if (!lastActivity_)
        lastActivity_ = now;
    // No day holds more than a day's seconds, so what is saved reads back the same.
    const QString key = dayKey(now.date());
    // room is how much the day can still take; once a day holds maxDaySeconds, added is 0 and the
    // day stops growing.
    const qint64 room = std::max<qint64>(0, maxDaySeconds - secondsByDay_.value(key));
    const qint64 added = std::min(stepSeconds, room);
    if (added > 0 || !secondsByDay_.contains(key))
        secondsByDay_.add(key, added);
    // The session counts the full step even on a full day, while countedSinceActivity_ counts only
    // what was stored, so a rollback never takes more than the ticks put in.
    sessionSeconds_ = std::min(sessionSeconds_ + stepSeconds, maxSessionSeconds);
    countedSinceActivity_ = std::min(countedSinceActivity_ + added, maxSessionSeconds);
}

void PracticeClock::touch(const QDateTime& now) {
    lastActivity_ = now;
    counting_ = true;
    countedSinceActivity_ = 0;
}

bool PracticeClock::isIdle(const QDateTime& now) const {
    // A span shorter than idleAfter_, including a negative one after the clock moves back, is not
    // idle.
    return counting_ && lastActivity_ && lastActivity_->msecsTo(now) >= idleAfter_.count();
}

void PracticeClock::stopAndRollback(const QDateTime& now) {
    if (!lastActivity_) {
        counting_ = false;
        return;
    }
    // A wall clock set back behind the last activity leaves nothing to take back; a negative
    // span would otherwise add time to the session. After a suspend the wall-clock span holds
    // hours in which nothing was counted; taking those would eat earlier, genuine practice.
    qint64 idle = std::clamp<qint64>(lastActivity_->msecsTo(now) / 1000, 0, countedSinceActivity_);
    countedSinceActivity_ -= idle;
    sessionSeconds_ = std::clamp<qint64>(sessionSeconds_ - idle, 0, maxSessionSeconds);

    // The idle seconds may straddle midnight, so they are taken from today first and then from the
    // days before, at most four days: with 120 idle seconds and only 60 stored today, today is
    // removed and the day before loses 60.
    QDate day = now.date();
    for (int walked = 0; idle > 0 && walked < rollbackDays; ++walked, day = day.addDays(-1)) {
        const QString key = dayKey(day);
        const qint64 stored = secondsByDay_.value(key);
        if (stored <= 0)
            continue;
        const qint64 taken = std::min(stored, idle);
        // A day left at zero is removed rather than kept with 0.
        if (stored - taken > 0)
            secondsByDay_.insert(key, stored - taken);
        else
            secondsByDay_.remove(key);
        idle -= taken;
    }
    counting_ = false;
}

qint64 PracticeClock::secondsOn(const QDate& date) const {
    return secondsByDay_.value(dayKey(date));
}

qint64 PracticeClock::weekSeconds(const QDateTime& now) const {
    const QDate today = now.date();
    qint64 sum = 0;
    // dayOfWeek() is 1 for Monday, so on a Wednesday (3) the walk starts two days back, on Monday.
    for (QDate day = today.addDays(1 - today.dayOfWeek()); day <= today; day = day.addDays(1))
        sum = addSeconds(sum, secondsOn(day));
    return sum;
}

qint64 PracticeClock::monthSeconds(const QDateTime& now) const {
    const QDate today = now.date();
    qint64 sum = 0;
    for (QDate day(today.year(), today.month(), 1); day <= today; day = day.addDays(1))
        sum = addSeconds(sum, secondsOn(day));
    return sum;
}

qint64 PracticeClock::monthDailyAvgSeconds(const QDateTime& now) const {
    const QDate today = now.date();
    qint64 sum = 0;
    qint64 days = 0;
    for (QDate day(today.year(), today.month(), 1); day <= today; day = day.addDays(1)) {
        const qint64 seconds = secondsOn(day);
        // Only days that reach practiceDaySeconds count towards the average, and the division
        // truncates; with no such day the result is 0.
        if (seconds >= practiceDaySeconds) {
            sum = addSeconds(sum, seconds);
            ++days;
        }
    }
    return days == 0 ? 0 : sum / days;
}

int PracticeClock::streakDays(const QDateTime& now) const {
    QDate day = now.date();
    // A today still below the threshold does not break the streak; counting starts from yesterday
    // instead.
    if (secondsOn(day) < practiceDaySeconds)
        day = day.addDays(-1);
    int streak = 0;
    for (; secondsOn(day) >= practiceDaySeconds; day = day.addDays(-1))
        ++streak;
    return streak;
}

QString PracticeClock::dayKey(const QDate& date) {
    // Year padded to four digits, month and day to two: month 3 and day 5 give "03" and "05".
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString PracticeClock::formatHm(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    // 3725 seconds give hours 1 and minutes 2, shown as "1:02"; the added 60 keeps the minutes
    // within 0 to 59 for negative input.
    const qint64 minutes = ((seconds / 60) % 60 + 60) % 60;
    return QStringLiteral("%1:%2").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
}

DayMap PracticeClock::decode(const QString& text) {
    return decode(text.toUtf8());
}

DayMap PracticeClock::decode(const QByteArray& utf8) {
    return tryDecode(utf8).value_or(DayMap{});
}

std::optional<DayMap> PracticeClock::tryDecode(const QByteArray& utf8) {
    std::optional<DecodedDays> decoded = decodeKeeping(utf8);
    // A map with any value that was not a number is refused as a whole, and decode() turns that
    // refusal into an empty map.
    if (!decoded || decoded->skipped > 0)
        return std::nullopt;
    return std::move(decoded->days);
}

std::optional<PracticeClock::DecodedDays> PracticeClock::decodeKeeping(const QByteArray& utf8) {
    // Empty text stands for no days yet, not for an error.
    if (utf8.isEmpty())
        return DecodedDays{};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return ObjectScanner(utf8).scan();
}

} // namespace pv
