#include "practice_store.h"

#include "core/safe_file.h"
#include "practice_clock.h"
#include "settings/key_value_store.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace pv {

namespace {

QByteArray jsonString(const QString& text) {
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

// Compact JSON in the map's own order; QJsonObject would sort the keys.
QByteArray encodeCompact(const DayMap& days) {
    QByteArray out = "{";
    for (const auto& [key, seconds] : days) {
        if (out.size() > 1)
            out += ',';
        out += jsonString(key);
        out += ':';
        out += QByteArray::number(seconds);
    }
    out += '}';
    return out;
}

} // namespace

PracticeStore::PracticeStore(QString directory, const Clock& clock)
    : directory_(std::move(directory)), clock_(&clock) {}

QString PracticeStore::fileFor(int year) const {
    return directory_ + QLatin1Char('/') + QStringLiteral("practice_log_%1.json").arg(year);
}

Completion PracticeStore::save(const DayMap& days) const {
    const QStringList failures = writeYears(days);
    if (failures.isEmpty())
        return Completion::completed();
    return Completion::failure(failures.join(QStringLiteral("; ")));
}

QStringList PracticeStore::writeYears(const DayMap& days) const {
    std::vector<std::pair<QString, DayMap>> groups;
    for (const auto& [key, seconds] : days) {
        if (key.size() <= 3)
            continue;
        const QString name = key.left(4);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == name; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {name, DayMap{}});
        group->second.insert(key, seconds);
    }
    // One year that cannot be written does not keep the others from the disk.
    QStringList failures;
    QSet<int> emptied = knownYears_;
    for (const auto& [name, group] : groups) {
        bool isNumber = false;
        const int year = name.toInt(&isNumber, 10);
        if (!isNumber)
            continue;
        emptied.remove(year);
        const QString failure = writeYear(year, group);
        if (!failure.isEmpty())
            failures.append(failure);
    }
    // A year that lost all its days in memory still has them on disk; an empty object keeps
    // the file format and leaves nothing to load back.
    QList<int> years = emptied.values();
    std::sort(years.begin(), years.end());
    for (const int year : std::as_const(years)) {
        const QString failure = writeYear(year, DayMap{});
        if (!failure.isEmpty())
            failures.append(failure);
    }
    return failures;
}

QString PracticeStore::writeYear(int year, const DayMap& days) const {
    if (directory_.isEmpty())
        return QStringLiteral("no folder for the practice log of %1").arg(year);
    if (!QDir().mkpath(directory_))
        return QStringLiteral("cannot create the practice log folder %1").arg(directory_);
    const QString path = fileFor(year);
    if (!keepUnreadable(path))
        return QStringLiteral("%1 can neither be read nor moved aside; it is left untouched")
            .arg(path);
    const FileWrite written = writeFileAtomically(path, encodeCompact(days));
    if (written.ok())
        knownYears_.insert(year);
    return written.error;
}

// Moves whatever stands at a year file's place and would load as no days out of the way
// before it is replaced: a damaged file, one over the size cap, a link to a device, a pipe, a
// directory. Returns false when it cannot be kept, in which case it must not be overwritten.
bool PracticeStore::keepUnreadable(const QString& path) const {
    const FileRead read = readRegularFile(path, maxYearFileBytes);
    if (read.outcome == FileRead::Missing)
        return true;
    if (read.outcome == FileRead::Read && PracticeClock::tryDecode(read.bytes))
        return true;
    return !moveAsideAsCorrupt(path, clock_->now()).isEmpty();
}

DayMap PracticeStore::readYear(int year, bool* usable) const {
    if (usable)
        *usable = false;
    if (directory_.isEmpty())
        return {};
    const FileRead read = readRegularFile(fileFor(year), maxYearFileBytes);
    if (read.outcome != FileRead::Read)
        return {};
    std::optional<DayMap> days = PracticeClock::tryDecode(read.bytes);
    if (usable)
        *usable = days.has_value();
    return days.value_or(DayMap{});
}

Future<DayMap> PracticeStore::loadYear(int year) const {
    return Future<DayMap>::ready(readYear(year));
}

Future<DayMap> PracticeStore::loadInitial(KeyValueStore& settings) const {
    const DayMap legacy = PracticeClock::decode(settings.getString(legacyKey).value_or(QString()));
    DayMap days = legacy;
    const int year = clock_->now().date().year();
    // Only a file that was read is known: an unreadable one is moved aside just when a save
    // has days of its year to put in its place.
    for (const int y : {year - 1, year}) {
        bool usable = false;
        days.insertAll(readYear(y, &usable));
        if (usable)
            knownYears_.insert(y);
    }
    // The legacy value goes only once its days are safely in the year files; a failed write
    // keeps it for the next start instead of losing those days.
    if (legacy.isEmpty() || !writeYears(days).isEmpty())
        return Future<DayMap>::ready(days);
    Future<DayMap> result;
    // A failed removal changes nothing: the files win over the legacy value at every start.
    settings.remove(legacyKey).then(
        [result, days](const Completion&) mutable { result.resolve(days); });
    return result;
}

Future<QList<int>> PracticeStore::availableYears() const {
    QList<int> years;
    if (directory_.isEmpty())
        return Future<QList<int>>::ready(years);
    static const QRegularExpression logFile(QStringLiteral("practice_log_(\\d{4})\\.json$"));
    const QDir dir(directory_);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const auto match = logFile.match(dir.filePath(name));
        if (match.hasMatch())
            years.append(match.captured(1).toInt());
    }
    std::sort(years.begin(), years.end(), std::greater<>());
    return Future<QList<int>>::ready(years);
}

} // namespace pv
