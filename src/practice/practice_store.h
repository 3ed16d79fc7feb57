#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "day_map.h"

#include <QList>
#include <QString>

namespace pv {

class KeyValueStore;

// The practice log on disk: one file per calendar year, practice_log_<year>.json, directly
// in the application-support directory, holding that year's days as one compact JSON object
// in day-map order. No operation reports a failure to its caller: a missing or unreadable
// file reads as no days, a failed write is skipped and written again by the next save.
//
// A year file that exists but cannot be read or parsed is renamed to
// "<name>.corrupt-<yyyyMMdd-HHmmss>" before a save replaces it, so no practice history is
// ever overwritten; the renamed file is no longer a log file and stays out of the year list.
class PracticeStore {
public:
    // The key of the day map kept in the settings store by older versions.
    static inline const QString legacyKey = QStringLiteral("practiceLog");

    // `directory` is the application-support directory; `clock` dates the renamed files.
    PracticeStore(QString directory, const Clock& clock);

    // Rewrites the file of every year in `days`, each with only its own days. Keys without a
    // numeric four-character year prefix are not written anywhere.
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
    // True when every year could be written.
    bool writeYears(const DayMap& days) const;
    bool writeYear(int year, const DayMap& days) const;
    bool keepUnreadable(const QString& path) const;
    DayMap readYear(int year) const;

    QString directory_;
    const Clock* clock_;
};

} // namespace pv
