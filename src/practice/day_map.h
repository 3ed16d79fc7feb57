#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace pv {

// Seconds added without wrapping: a sum past the range of qint64 stays at its end. Stored days
// are capped when they are read, but sums must hold for any map handed to them.
inline qint64 addSeconds(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Practice seconds per day key. Keys keep the order in which they were first recorded or
// loaded, because the yearly log files are written in that order.
class DayMap {
public:
    using Entry = std::pair<QString, qint64>;

    DayMap() = default;
    DayMap(std::initializer_list<Entry> entries);

    // 0 for an absent day.
    qint64 value(const QString& key) const;
    bool contains(const QString& key) const { return index_.contains(key); }
    // A new key goes to the end; an existing one keeps its place and takes the new value.
    void insert(const QString& key, qint64 seconds);
    // Saturates instead of overflowing.
    void add(const QString& key, qint64 seconds);
    void remove(const QString& key);
    // Every entry of `other`, which wins over the entries already here.
    void insertAll(const DayMap& other);
    // Every entry of `other`; of a day in both, the larger value stays.
    void insertLarger(const DayMap& other);

    qsizetype size() const { return qsizetype(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Order matters: two maps are equal only with the same entries in the same order.
    bool operator==(const DayMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    QHash<QString, qsizetype> index_;
};

} // namespace pv
