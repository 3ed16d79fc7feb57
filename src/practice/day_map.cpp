/*
 * Keeps the entries in a vector in insertion order and a hash from each key to its position in
 * that vector; every change keeps the two in step.
 */
#include "day_map.h"

namespace pv {

DayMap::DayMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, seconds] : entries)
        insert(key, seconds);
}

qint64 DayMap::value(const QString& key) const {
    const auto it = index_.constFind(key);
    return it == index_.constEnd() ? 0 : entries_[size_t(*it)].second;
}

void DayMap::insert(const QString& key, qint64 seconds) {
    const auto it = index_.constFind(key);
    if (it != index_.constEnd()) {
        entries_[size_t(*it)].second = seconds;
        return;
    }
    index_.insert(key, qsizetype(entries_.size()));
    entries_.emplace_back(key, seconds);
}

void DayMap::add(const QString& key, qint64 seconds) {
    insert(key, addSeconds(value(key), seconds));
}

void DayMap::remove(const QString& key) {
    const auto it = index_.constFind(key);
    if (it == index_.constEnd())
        return;
    const qsizetype at = *it;
    index_.erase(it);
    // Erasing shifts the later entries down by one, so their stored positions are rewritten:
    // removing the middle one of three gives the last entry position 1.
    entries_.erase(entries_.begin() + at);
    for (qsizetype i = at; i < qsizetype(entries_.size()); ++i)
        index_[entries_[size_t(i)].first] = i;
}

void DayMap::insertAll(const DayMap& other) {
    for (const auto& [key, seconds] : other)
        insert(key, seconds);
}

void DayMap::insertLarger(const DayMap& other) {
    // A day present with an equal value is left as it is.
    for (const auto& [key, seconds] : other)
        if (!contains(key) || value(key) < seconds)
            insert(key, seconds);
}

} // namespace pv
