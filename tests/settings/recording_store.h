#pragma once

#include "settings/key_value_store.h"

#include <QStringList>
#include <deque>
#include <memory>

namespace pv::test {

// An in-memory store that records the keys written, in order. Tests can hold writes open
// (to see that a sequence waits for each one) or make the write of one key fail.
class RecordingStore final : public KeyValueStore {
public:
    MemoryStore values;
    QStringList written;
    QString failKey;         // a write of this key fails
    bool holdWrites = false; // writes stay pending until completeNext()

    // Completes the oldest pending write; returns false when none is pending.
    bool completeNext() {
        if (pending_.empty())
            return false;
        Completion next = pending_.front();
        pending_.pop_front();
        next.finish();
        return true;
    }
    int pendingWrites() const { return int(pending_.size()); }
    Completion whenWritten() override {
        if (pending_.empty())
            return Completion::completed();
        Completion all;
        auto left = std::make_shared<size_t>(pending_.size());
        for (const Completion& write : pending_)
            write.then([all, left](const Completion&) mutable {
                if (--*left == 0)
                    all.finish();
            });
        return all;
    }

    std::optional<qint64> getInt(const QString& key) const override { return values.getInt(key); }
    std::optional<double> getDouble(const QString& key) const override {
        return values.getDouble(key);
    }
    std::optional<bool> getBool(const QString& key) const override { return values.getBool(key); }
    std::optional<QString> getString(const QString& key) const override {
        return values.getString(key);
    }
    std::optional<QStringList> getStringList(const QString& key) const override {
        return values.getStringList(key);
    }
    bool contains(const QString& key) const override { return values.contains(key); }

    Completion setInt(const QString& key, qint64 v) override {
        return record(key, values.setInt(key, v));
    }
    Completion setDouble(const QString& key, double v) override {
        return record(key, values.setDouble(key, v));
    }
    Completion setBool(const QString& key, bool v) override {
        return record(key, values.setBool(key, v));
    }
    Completion setString(const QString& key, const QString& v) override {
        return record(key, values.setString(key, v));
    }
    Completion setStringList(const QString& key, const QStringList& v) override {
        return record(key, values.setStringList(key, v));
    }
    Completion remove(const QString& key) override { return record(key, values.remove(key)); }

private:
    Completion record(const QString& key, const Completion&) {
        written.append(key);
        if (key == failKey)
            return Completion::failure(QStringLiteral("disk full"));
        if (!holdWrites)
            return Completion::completed();
        pending_.emplace_back();
        return pending_.back();
    }
    std::deque<Completion> pending_;
};

} // namespace pv::test
