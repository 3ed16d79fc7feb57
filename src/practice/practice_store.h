#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "day_map.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pv {

class KeyValueStore;

// The practice log on disk: one file per calendar year, practice_log_<year>.json, directly
// in the application-support directory, holding that year's days as one compact JSON object
// in day-map order. Reading never fails: a missing or unreadable file reads as no days. Only
// a regular file (or a link to one) of at most maxYearFileBytes is read, so a pipe, a device
// or a huge file in a year's place cannot hang or exhaust the program.
//
// Whatever stands at a year file's place and cannot be read as days (a damaged file, one over
// the cap, a link to a device, a pipe, a directory) is renamed to
// "<name>.corrupt-<yyyyMMdd-HHmmss>" before a save replaces it (a link is moved, not its
// target), so no practice history is ever overwritten; the renamed entry is no longer a log
// file and stays out of the year list. If it cannot be renamed, that year is not written.
class PracticeStore {
public:
    // The key of the day map kept in the settings store by older versions.
    static inline const QString legacyKey = QStringLiteral("practiceLog");

    // `directory` is the application-support directory; `clock` dates the renamed files.
    PracticeStore(QString directory, const Clock& clock);

    // A year file holds at most 366 days of some 20 bytes each; anything near this is no log.
    static constexpr qint64 maxYearFileBytes = 4 * 1024 * 1024;

    // Rewrites the file of every year in `days`, each with only its own days. Keys without a
    // numeric four-character year prefix are not written anywhere. A year whose file this
    // store loaded at start or wrote before is rewritten even when `days` holds none of it
    // any more (the idle rollback may have taken its last day), so the file cannot bring the
    // removed time back at the next start. A year that cannot be
    // written keeps its previous file whole and fails the completion (naming the file and the
    // reason) once the other years are written; the next save writes it again from `days`.
    Completion save(const DayMap& days) const;
    // One year's days; empty when the file is missing or unusable.
    Future<DayMap> loadYear(int year) const;
    // The map the live practice clock starts with: the days of last year's and this year's
    // files, over those of the legacy settings value. A legacy value with days is moved into
    // the year files once and then removed from the settings.
    Future<DayMap> loadInitial(KeyValueStore& settings) const;
    // Years with a log file, newest first.
    Future<QList<int>> availableYears() const;

    QString fileFor(int year) const;
    const QString& directory() const { return directory_; }

private:
    // Why each year that could not be written was not; empty when all were.
    QStringList writeYears(const DayMap& days) const;
    // Why the year was not written; empty when it was.
    QString writeYear(int year, const DayMap& days) const;
    bool keepUnreadable(const QString& path) const;
    // `usable` tells whether a year file was there and read as days.
    DayMap readYear(int year, bool* usable = nullptr) const;

    QString directory_;
    const Clock* clock_;
    // Years whose file holds what this store loaded at start or wrote since.
    mutable QSet<int> knownYears_;
};

} // namespace pv
