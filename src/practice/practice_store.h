#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "core/safe_file.h"
#include "day_map.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace pv {

class KeyValueStore;

// The practice log on disk: one file per calendar year, practice_log_<year>.json, directly
// in the application-support directory, holding that year's days as one compact JSON object
// in day-map order. Reading never fails: a missing or unreadable file reads as no days. Only
// a regular file (or a link to one) of at most maxYearFileBytes is read, so a pipe, a device
// or a huge file in a year's place cannot hang or exhaust the program.
//
// Nothing on disk is overwritten unseen:
// - Whatever stands at a year file's place and cannot be read as days at all (no JSON object,
//   one over the cap, a link to a device, a pipe, a directory) is renamed to
//   "<name>.corrupt-<yyyyMMdd-HHmmss>" before a save replaces it (a link is moved, not its
//   target); the renamed entry is no longer a log file and stays out of the year list. If it
//   cannot be renamed, that year is not written.
// - A year file whose JSON is an object keeps its good days; the members it cannot use (a
//   value that is no number, a day outside firstYear..lastYear) are left out, and before a
//   save rewrites the file without them a copy of it as it was is kept as
//   "<name>.corrupt-<yyyyMMdd-HHmmss>".
// - Before each write the file is read again. If it is no longer what this store last read or
//   wrote there (it appeared, was replaced, was made readable again), its days are merged
//   with those in memory, the larger value of a day winning, and stay merged into every later
//   save of that year in this run, so a restored backup and the current session both survive.
class PracticeStore {
public:
    // The key of the day map kept in the settings store by older versions.
    static inline const QString legacyKey = QStringLiteral("practiceLog");
    // Days outside these years are never written: no clock counts before 1970, and a key such
    // as 9999-12-31 or 0000-01-01 is damage or a hand edit, not a year to make a file for.
    static constexpr int firstYear = 1970;
    static constexpr int lastYear = 2199;

    // `directory` is the application-support directory; `clock` dates the renamed files.
    PracticeStore(QString directory, const Clock& clock);

    // A year file holds at most 366 days of some 20 bytes each; anything near this is no log.
    static constexpr qint64 maxYearFileBytes = 4 * 1024 * 1024;

    // Rewrites the file of every year in `days`, each with only its own days. Keys without a
    // numeric four-character year prefix within firstYear..lastYear are not written anywhere.
    // A year whose file this store loaded at start or wrote before is rewritten even when
    // `days` holds none of it any more (the idle rollback may have taken its last day), so the
    // file cannot bring the removed time back at the next start. A file that already holds
    // what would be written is left as it is. A year that cannot be written keeps its previous
    // file whole and fails the completion (naming the file and the reason) once the other
    // years are written; the next save writes it again from `days`.
    Completion save(const DayMap& days) const;
    // One year's days; empty when the file is missing or unusable.
    Future<DayMap> loadYear(int year) const;
    // The map the live practice clock starts with: the days of last year's and this year's
    // files, over those of the legacy settings value. A legacy value with days is moved into
    // the year files once, under the days those files already hold, and then removed from the
    // settings.
    Future<DayMap> loadInitial(KeyValueStore& settings) const;
    // Years with a log file, newest first.
    Future<QList<int>> availableYears() const;

    QString fileFor(int year) const;
    const QString& directory() const { return directory_; }

    // The year of a day key, when it has one this store writes.
    static std::optional<int> yearOf(const QString& key);

private:
    // Why each year that could not be written was not; empty when all were.
    QStringList writeYears(const DayMap& days) const;
    // Why the year was not written; empty when it was.
    QString writeYear(int year, const DayMap& days) const;
    // A year file's days; notes in `seen`, when given, what the file held, for the check
    // before the next write.
    DayMap readYear(int year, SeenContent* seen) const;

    QString directory_;
    const Clock* clock_;
    // What each year's file held when this store last read or wrote it.
    mutable QHash<int, SeenContent> seen_;
    // Days found in year files that someone else changed during the run: merged into every
    // later save of their year.
    mutable QHash<int, DayMap> adopted_;
};

} // namespace pv
