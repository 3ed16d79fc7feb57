#include "settings/json_file_store.h"

#include "core/clock.h"
#include "core/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcSettingsFile, "pulvano.settings", QtWarningMsg)

namespace pv {

namespace {

const QString intKind = QStringLiteral("int");
const QString doubleKind = QStringLiteral("double");
const QString boolKind = QStringLiteral("bool");
const QString textKind = QStringLiteral("text");
const QString textsKind = QStringLiteral("texts");

const QString nanText = QStringLiteral("nan");
const QString infText = QStringLiteral("inf");
const QString minusInfText = QStringLiteral("-inf");

// A stored entry split into the kind it names and its value. A plain value (edited by
// hand) has no kind; an object that names no single known kind is unreadable.
struct Entry {
    enum { Plain, Tagged, Unreadable } form = Unreadable;
    QString kind;
    QJsonValue value;

    // Whether the entry may be read as `wanted`: it says so, or it is plain.
    bool admits(const QString& wanted) const {
        return form == Plain || (form == Tagged && kind == wanted);
    }
};

Entry unwrap(const QJsonValue& stored) {
    if (!stored.isObject())
        return {Entry::Plain, {}, stored};
    const QJsonObject object = stored.toObject();
    if (object.size() != 1)
        return {};
    const QString kind = object.begin().key();
    if (kind != intKind && kind != doubleKind && kind != boolKind && kind != textKind &&
        kind != textsKind)
        return {};
    return {Entry::Tagged, kind, object.begin().value()};
}

// A JSON number that is exactly a 64-bit integer. Large integers written by us come back
// as integers; a number with a fraction or out of range is not one.
std::optional<qint64> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double d = value.toDouble();
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!std::isfinite(d) || std::trunc(d) != d || d < -twoTo63 || d >= twoTo63)
        return std::nullopt;
    return qint64(d);
}

QJsonValue encodeDouble(double value) {
    // JSON has no spelling for these; without one they would come back as null.
    if (std::isnan(value))
        return nanText;
    if (std::isinf(value))
        return value > 0 ? infText : minusInfText;
    return value;
}

std::optional<double> decodeDouble(const QJsonValue& value, bool plain) {
    if (value.isDouble())
        return value.toDouble();
    if (plain || !value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text == nanText)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == infText)
        return std::numeric_limits<double>::infinity();
    if (text == minusInfText)
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

} // namespace

JsonFileStore::JsonFileStore(QString path, const Clock& clock)
    : path_(std::move(path)), clock_(&clock) {
    load();
    stored_ = serialized();
}

QString JsonFileStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.json");
}

void JsonFileStore::load() {
    const FileRead read = readRegularFile(path_, maxFileBytes);
    if (read.outcome == FileRead::Missing) {
        seen_.sawMissing();
        return;
    }
    if (read.outcome == FileRead::Read) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(read.bytes, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            entries_ = document.object();
            seen_.saw(read.bytes);
            return;
        }
    }
    setAsidePath_ = moveAsideAsCorrupt(path_, clock_->now());
    if (!setAsidePath_.isEmpty())
        seen_.sawMissing();
    if (setAsidePath_.isEmpty())
        writeBlockedReason_ = QStringLiteral("settings file %1 could not be read nor moved "
                                             "aside; it is left untouched")
                                  .arg(path_);
}

std::optional<qint64> JsonFileStore::getInt(const QString& key) const {
    const Entry entry = unwrap(entries_.value(key));
    if (!entry.admits(intKind))
        return std::nullopt;
    return wholeNumber(entry.value);
}

std::optional<double> JsonFileStore::getDouble(const QString& key) const {
    const Entry entry = unwrap(entries_.value(key));
    if (!entry.admits(doubleKind))
        return std::nullopt;
    return decodeDouble(entry.value, entry.form == Entry::Plain);
}

std::optional<bool> JsonFileStore::getBool(const QString& key) const {
    const Entry entry = unwrap(entries_.value(key));
    if (!entry.admits(boolKind) || !entry.value.isBool())
        return std::nullopt;
    return entry.value.toBool();
}

std::optional<QString> JsonFileStore::getString(const QString& key) const {
    const Entry entry = unwrap(entries_.value(key));
    if (!entry.admits(textKind) || !entry.value.isString())
        return std::nullopt;
    return entry.value.toString();
}

std::optional<QStringList> JsonFileStore::getStringList(const QString& key) const {
    const Entry entry = unwrap(entries_.value(key));
    if (!entry.admits(textsKind) || !entry.value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue& item : entry.value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        texts.append(item.toString());
    }
    return texts;
}

Completion JsonFileStore::setInt(const QString& key, qint64 value) {
    return put(key, intKind, value);
}

Completion JsonFileStore::setDouble(const QString& key, double value) {
    return put(key, doubleKind, encodeDouble(value));
}

Completion JsonFileStore::setBool(const QString& key, bool value) {
    return put(key, boolKind, value);
}

Completion JsonFileStore::setString(const QString& key, const QString& value) {
    return put(key, textKind, value);
}

Completion JsonFileStore::setStringList(const QString& key, const QStringList& value) {
    return put(key, textsKind, QJsonArray::fromStringList(value));
}

Completion JsonFileStore::remove(const QString& key) {
    entries_.remove(key);
    if (batching_)
        return Completion::completed();
    return persist();
}

bool JsonFileStore::contains(const QString& key) const {
    return entries_.contains(key);
}

Completion JsonFileStore::put(const QString& key, const QString& kind, const QJsonValue& value) {
    entries_.insert(key, QJsonObject{{kind, value}});
    if (batching_)
        return Completion::completed();
    return persist();
}

Completion JsonFileStore::writeBatch(const std::function<Completion()>& writes) {
    // Every write of a settings save rewrites and syncs the whole file; one rewrite for
    // the group keeps a save from stalling the window for a tenth of a second.
    const bool outer = !batching_;
    batching_ = true;
    Completion issued = writes();
    if (!outer)
        return issued;
    batching_ = false;
    const Completion persisted = persist();
    return issued.failed() ? issued : persisted;
}

QByteArray JsonFileStore::serialized() const {
    return QJsonDocument(entries_).toJson(QJsonDocument::Indented);
}

Completion JsonFileStore::persist() {
    const QString error = writeFile();
    if (error.isEmpty())
        return Completion::completed();
    qCWarning(lcSettingsFile).noquote() << "The settings could not be saved:" << error;
    return Completion::failure(error);
}

QString JsonFileStore::writeFile() {
    const QByteArray bytes = serialized();
    // Every settings save writes every key, once a minute with the practice log; unchanged
    // values are no reason to write over a file someone else may have put there since.
    if (bytes == stored_)
        return {};
    if (!writeBlockedReason_.isEmpty())
        return writeBlockedReason_;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create settings folder %1").arg(folder);

    const FileRead onDisk = readRegularFile(path_, maxFileBytes);
    if (!seen_.matches(onDisk)) {
        if (onDisk.outcome == FileRead::Read && onDisk.bytes == bytes) {
            seen_.saw(bytes);
            stored_ = bytes;
            return {};
        }
        if (onDisk.outcome != FileRead::Missing) {
            // A restored backup, a synced copy, an edit by hand: what it holds may be what
            // the user wants back, so it stays beside the file this write puts in its place.
            const QString tag = QStringLiteral("replaced");
            const QString kept = onDisk.outcome == FileRead::Read
                                     ? copyAside(path_, onDisk.bytes, tag, clock_->now())
                                     : moveAside(path_, tag, clock_->now());
            if (kept.isEmpty())
                return QStringLiteral("%1 was changed since it was read, and it could not be "
                                      "kept aside; it is left untouched")
                    .arg(path_);
            qCWarning(lcSettingsFile).noquote()
                << path_ << "was changed since the program read or wrote it; it is kept as" << kept
                << "and written over with the current settings";
        }
    }
    const FileWrite written = writeFileAtomically(path_, bytes);
    if (!written.ok())
        return written.error;
    seen_.saw(bytes);
    stored_ = bytes;
    return {};
}

} // namespace pv
