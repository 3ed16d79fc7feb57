#pragma once

#include "core/async.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace pv {

// Typed persistent settings: each key holds a 64-bit integer, a double, a boolean, a text
// or a list of texts. Reads are synchronous from the loaded values; a key never written,
// or holding a value of another kind, reads as absent. A write is readable at once and
// persists into later runs.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual std::optional<double> getDouble(const QString& key) const = 0;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<QStringList> getStringList(const QString& key) const = 0;

    virtual Completion setInt(const QString& key, qint64 value) = 0;
    virtual Completion setDouble(const QString& key, double value) = 0;
    virtual Completion setBool(const QString& key, bool value) = 0;
    virtual Completion setString(const QString& key, const QString& value) = 0;
    virtual Completion setStringList(const QString& key, const QStringList& value) = 0;
    virtual Completion remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;

    // Issues a group of writes that belong together (a whole settings save). A store that
    // writes to disk may gather them and reach the disk once, at the end; the returned
    // completion then stands for that write. By default the writes simply run.
    virtual Completion writeBatch(const std::function<Completion()>& writes) { return writes(); }
    // Completes once every write issued so far has finished, whatever its outcome. A store
    // whose writes finish before they return is always there.
    virtual Completion whenWritten() { return Completion::completed(); }
};

// A store that keeps its values in memory only; for tests and as the fallback when no
// settings file can be used.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<qint64> getInt(const QString& key) const override {
        return get<qint64>(key, QMetaType::LongLong);
    }
    std::optional<double> getDouble(const QString& key) const override {
        return get<double>(key, QMetaType::Double);
    }
    std::optional<bool> getBool(const QString& key) const override {
        return get<bool>(key, QMetaType::Bool);
    }
    std::optional<QString> getString(const QString& key) const override {
        return get<QString>(key, QMetaType::QString);
    }
    std::optional<QStringList> getStringList(const QString& key) const override {
        return get<QStringList>(key, QMetaType::QStringList);
    }
    Completion setInt(const QString& key, qint64 v) override { return put(key, v); }
    Completion setDouble(const QString& key, double v) override { return put(key, v); }
    Completion setBool(const QString& key, bool v) override { return put(key, v); }
    Completion setString(const QString& key, const QString& v) override { return put(key, v); }
    Completion setStringList(const QString& key, const QStringList& v) override {
        return put(key, v);
    }
    Completion remove(const QString& key) override {
        values_.remove(key);
        ++writes;
        return Completion::completed();
    }
    bool contains(const QString& key) const override { return values_.contains(key); }

    int writes = 0; // number of writes and removals, for tests

private:
    template <typename T> std::optional<T> get(const QString& key, QMetaType::Type type) const {
        const auto it = values_.constFind(key);
        if (it == values_.constEnd() || it->metaType().id() != type)
            return std::nullopt;
        return it->value<T>();
    }
    template <typename T> Completion put(const QString& key, const T& v) {
        values_.insert(key, QVariant::fromValue(v));
        ++writes;
        return Completion::completed();
    }
    QHash<QString, QVariant> values_;
};

} // namespace pv
