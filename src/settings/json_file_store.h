#pragma once

#include "core/safe_file.h"
#include "settings/key_value_store.h"

#include <QJsonObject>
#include <QString>

namespace pv {

class Clock;

// The settings store of the installed program: every value in one JSON file, rewritten
// whole and atomically (QSaveFile) on every write, so a crash or power loss mid-write
// leaves the previous file in place.
//
// The file is one JSON object with one member per key. Each value is an object naming
// its kind, so an integer 5 and a double 5.0 keep their kinds across a restart:
//
//   { "bpm": { "int": 120 }, "swing": { "double": 0.6666666666666666 },
//     "swingEnabled": { "bool": false }, "timeSignature": { "text": "fourFour" },
//     "metroPresets": { "texts": ["", "", "", "", ""] } }
//
// Non-finite doubles are stored as the texts "nan", "inf" and "-inf". A file edited by
// hand may also hold plain values: true/false read as booleans, a string as a text, an
// array of strings as a list of texts, and a number as a double and, when it is whole, as
// an integer. Anything else reads as absent, as does a value read as another kind.
//
// Opening is construction: the file is read once, here, and every read afterwards comes
// from memory. The program creates one store per run and hands it to whoever needs it.
// Only a regular file (or a link to one) of at most maxFileBytes is read: a link to a
// device, a named pipe or a directory in its place must neither hang nor exhaust the start.
// Such a thing, a file that cannot be read and one that is not a JSON object are all renamed
// "<name>.corrupt-<yyyyMMdd-HHmmss>" (local time of the injected clock; a link is moved, not
// its target) and the store starts empty; if the thing cannot be moved aside, the store
// still starts empty but refuses to write, so the user's file is never overwritten unseen.
//
// Writes complete before they return; a write that cannot reach the disk fails its
// completion and says why in the log (the value stays readable for the rest of the run and
// goes to disk with the next write that succeeds). A missing folder is created on write.
//
// The file is never overwritten unseen. A write that changes nothing in the values leaves the
// file alone, whoever wrote it since. Before a write the file is read again; if it is no longer
// what the store last read or wrote (someone restored, synced or edited it meanwhile), it is
// kept beside itself as "<name>.replaced-<yyyyMMdd-HHmmss>" and the log says so before the
// store's values go over it. If it cannot be kept, that write fails and the file stays.
class JsonFileStore final : public KeyValueStore {
public:
    // Far above any real settings file, which holds a few kilobytes.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    JsonFileStore(QString path, const Clock& clock);

    // "settings.json" in the user's configuration folder of this application.
    static QString defaultPath();

    QString path() const { return path_; }
    // Where an unreadable file was moved at opening; empty if nothing was moved.
    QString setAsidePath() const { return setAsidePath_; }

    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<double> getDouble(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    std::optional<QString> getString(const QString& key) const override;
    std::optional<QStringList> getStringList(const QString& key) const override;

    Completion setInt(const QString& key, qint64 value) override;
    Completion setDouble(const QString& key, double value) override;
    Completion setBool(const QString& key, bool value) override;
    Completion setString(const QString& key, const QString& value) override;
    Completion setStringList(const QString& key, const QStringList& value) override;
    Completion remove(const QString& key) override;
    bool contains(const QString& key) const override;
    Completion writeBatch(const std::function<Completion()>& writes) override;

private:
    void load();
    Completion put(const QString& key, const QString& kind, const QJsonValue& value);
    Completion persist();
    // Why the values could not be written; empty when they were (or had nothing new).
    QString writeFile();
    QByteArray serialized() const;

    QString path_;
    const Clock* clock_;
    QString setAsidePath_;
    // What the file held when the store last read or wrote it.
    SeenContent seen_;
    // The values as the store last put them on disk (or found them there at start), in the
    // form it writes them: a write that would put the same again is left out.
    QByteArray stored_;
    // Set when a file we could not read is still in the way; writing would destroy it.
    QString writeBlockedReason_;
    // Inside writeBatch(): values change in memory and reach the disk once, at its end.
    bool batching_ = false;
    QJsonObject entries_;
};

} // namespace pv
