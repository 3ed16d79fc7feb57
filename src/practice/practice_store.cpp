#include "practice_store.h"

#include "core/safe_file.h"
#include "practice_clock.h"
#include "settings/key_value_store.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcPracticeLog, "pulvano.practice", QtWarningMsg)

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

// A year file as read: its days, split into those of its own year and those of other years
// (a hand edit, or a file from an older version), and how many members it holds that no save
// can write back (values that are no number, keys without a year this store writes).
struct YearFileDays {
    DayMap own;
    DayMap others;
    int unusable = 0;
};

std::optional<YearFileDays> decodeYearFile(int year, const QByteArray& bytes) {
    std::optional<PracticeClock::DecodedDays> decoded = PracticeClock::decodeKeeping(bytes);
    if (!decoded)
        return std::nullopt;
    YearFileDays file;
    file.unusable = decoded->skipped;
    for (const auto& [key, seconds] : decoded->days) {
        const std::optional<int> keyYear = PracticeStore::yearOf(key);
        if (!keyYear)
            ++file.unusable;
        else
            (*keyYear == year ? file.own : file.others).insert(key, seconds);
    }
    return file;
}

} // namespace

PracticeStore::PracticeStore(QString directory, const Clock& clock)
    : directory_(std::move(directory)), clock_(&clock) {}

QString PracticeStore::fileFor(int year) const {
    return directory_ + QLatin1Char('/') + QStringLiteral("practice_log_%1.json").arg(year);
}

std::optional<int> PracticeStore::yearOf(const QString& key) {
    if (key.size() <= 3)
        return std::nullopt;
    bool isNumber = false;
    const int year = key.left(4).toInt(&isNumber, 10);
    if (!isNumber || year < firstYear || year > lastYear)
        return std::nullopt;
    return year;
}

Completion PracticeStore::save(const DayMap& days) const {
    const QStringList failures = writeYears(days);
    if (failures.isEmpty())
        return Completion::completed();
    return Completion::failure(failures.join(QStringLiteral("; ")));
}

QStringList PracticeStore::writeYears(const DayMap& days) const {
    std::vector<std::pair<int, DayMap>> groups;
    for (const auto& [key, seconds] : days) {
        const std::optional<int> year = yearOf(key);
        if (!year)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == *year; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {*year, DayMap{}});
        group->second.insert(key, seconds);
    }
    // One year that cannot be written does not keep the others from the disk.
    QStringList failures;
    QList<int> emptied;
    for (auto it = seen_.cbegin(); it != seen_.cend(); ++it)
        if (it->sawContent())
            emptied.append(it.key());
    for (const auto& [year, group] : groups) {
        emptied.removeAll(year);
        const QString failure = writeYear(year, group);
        if (!failure.isEmpty())
            failures.append(failure);
    }
    // A year that lost all its days in memory still has them on disk; an empty object keeps
    // the file format and leaves nothing to load back.
    std::sort(emptied.begin(), emptied.end());
    for (const int year : std::as_const(emptied)) {
        const QString failure = writeYear(year, DayMap{});
        if (!failure.isEmpty())
            failures.append(failure);
    }
    return failures;
}

QString PracticeStore::writeYear(int year, const DayMap& inMemory) const {
    if (directory_.isEmpty())
        return QStringLiteral("no folder for the practice log of %1").arg(year);
    if (!QDir().mkpath(directory_))
        return QStringLiteral("cannot create the practice log folder %1").arg(directory_);
    const QString path = fileFor(year);
    SeenContent& seen = seen_[year];
    DayMap days = inMemory;
    days.insertLarger(adopted_.value(year));

    // The file is read again right before it is replaced: whatever someone else put there
    // since this store last read or wrote it must end up in the new file or beside it.
    const FileRead onDisk = readRegularFile(path, maxYearFileBytes);
    const std::optional<YearFileDays> file =
        onDisk.outcome == FileRead::Read ? decodeYearFile(year, onDisk.bytes) : std::nullopt;
    if (onDisk.outcome == FileRead::Missing) {
        // No file and no days: nothing on disk to overwrite, nothing to create.
        if (days.isEmpty()) {
            seen.sawMissing();
            return {};
        }
        if (seen.sawContent())
            qCWarning(lcPracticeLog).noquote()
                << path << "was removed while the program ran; it is written again from memory";
    } else if (!file) {
        const QString aside = moveAsideAsCorrupt(path, clock_->now());
        if (aside.isEmpty())
            return QStringLiteral("%1 can neither be read nor moved aside; it is left untouched")
                .arg(path);
        const QString why = onDisk.reason.isEmpty() ? QString() : " (" + onDisk.reason + ")";
        qCWarning(lcPracticeLog).noquote()
            << path + " holds no practice days that can be read" + why + "; it was moved to"
            << aside;
        seen.forget();
    } else {
        int unusable = file->unusable;
        if (!seen.matches(onDisk)) {
            // A restored backup, a synced copy, a file made readable again: it holds days this
            // run may never have had. The larger value of a day wins, so neither the file's
            // history nor this session's time is lost; days of other years in it stay in the
            // copy kept below.
            adopted_[year].insertLarger(file->own);
            days.insertLarger(file->own);
            unusable += int(file->others.size());
            if (!file->own.isEmpty())
                qCWarning(lcPracticeLog).noquote()
                    << path << "is not what the program last read or wrote there; its"
                    << file->own.size() << "days are merged with those in memory";
        }
        if (unusable > 0) {
            const QString copy =
                copyAside(path, onDisk.bytes, QStringLiteral("corrupt"), clock_->now());
            if (copy.isEmpty())
                return QStringLiteral("%1 holds entries that cannot be kept, and no copy of it "
                                      "could be made; it is left untouched")
                    .arg(path);
            qCWarning(lcPracticeLog).noquote()
                << QStringLiteral("%1 keeps its good days but not what is no practice day of its "
                                  "year (%2 of its entries); the file as it was is kept as %3")
                       .arg(path)
                       .arg(unusable)
                       .arg(copy);
        }
    }

    const QByteArray bytes = encodeCompact(days);
    if (onDisk.outcome == FileRead::Read && onDisk.bytes == bytes) {
        seen.saw(bytes); // nothing new to write: the file stays as it is
        return {};
    }
    const FileWrite written = writeFileAtomically(path, bytes);
    if (!written.ok())
        return written.error;
    seen.saw(bytes);
    return {};
}

DayMap PracticeStore::readYear(int year, SeenContent* seen) const {
    if (directory_.isEmpty())
        return {};
    const FileRead read = readRegularFile(fileFor(year), maxYearFileBytes);
    const std::optional<YearFileDays> file =
        read.outcome == FileRead::Read ? decodeYearFile(year, read.bytes) : std::nullopt;
    if (seen) {
        // Only what was read is known: whatever stands there unread when the year is next
        // written is set aside or merged, never taken as what this run loaded.
        if (read.outcome == FileRead::Missing)
            seen->sawMissing();
        else if (file)
            seen->saw(read.bytes);
        else
            seen->forget();
    }
    if (!file)
        return {};
    DayMap days = file->own;
    days.insertAll(file->others);
    return days;
}

Future<DayMap> PracticeStore::loadYear(int year) const {
    // The statistics page's reads leave the year alone: only a year loaded into the live log
    // or written by it is rewritten by later saves.
    return Future<DayMap>::ready(readYear(year, nullptr));
}

Future<DayMap> PracticeStore::loadInitial(KeyValueStore& settings) const {
    const DayMap legacy = PracticeClock::decode(settings.getString(legacyKey).value_or(QString()));
    DayMap days = legacy;
    const int year = clock_->now().date().year();
    for (const int y : {year - 1, year})
        days.insertAll(readYear(y, &seen_[y]));
    if (legacy.isEmpty())
        return Future<DayMap>::ready(days);
    // The legacy days of older years go into files that may exist already; those files win
    // over the legacy value as the two recent ones do, so no day already on disk is lost.
    QList<int> olderYears;
    for (const auto& [key, seconds] : legacy) {
        const std::optional<int> y = yearOf(key);
        if (y && *y < year - 1 && !olderYears.contains(*y))
            olderYears.append(*y);
    }
    for (const int y : std::as_const(olderYears))
        days.insertAll(readYear(y, &seen_[y]));
    // The legacy value goes only once its days are safely in the year files; a failed write
    // keeps it for the next start instead of losing those days.
    if (!writeYears(days).isEmpty())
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
