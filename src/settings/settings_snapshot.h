#pragma once

#include "music/meter.h"
#include "settings/stored_settings.h"

#include <QString>
#include <optional>

namespace pv {

// Everything a cancellable editor may change, as it was when the editor opened: every
// stored setting (walked through the field table, so a new stored key is captured without
// touching this file), the subdivision swing will give back when switched off, and the
// language override.
struct SettingsSnapshot {
    HomeSettings settings;
    std::optional<Subdivision> swingRestoreSubdivision;
    // The override's language tag, empty for "follow the system"; none when the language
    // could not be read (no language owner), in which case a restore leaves it alone.
    std::optional<QString> localeOverride;
};

SettingsSnapshot captureSettingsSnapshot(const HomeSettings& live,
                                         std::optional<Subdivision> swingRestoreSubdivision,
                                         std::optional<QString> localeOverride);

// The settings a restore puts back into `live`. While a trainer plan is active the tempo
// and the meter belong to the plan's stage (the meter picker is locked then), so they stay
// as they are: putting back the tempo of an earlier stage would run the beat display on a
// tempo the audio does not play.
HomeSettings restoredSettings(const HomeSettings& live, const SettingsSnapshot& snapshot,
                              bool planActive);

} // namespace pv
