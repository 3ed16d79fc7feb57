/*
 * Copies the stored settings into a snapshot and back again, walking the field table's copy
 * functions both times, so only stored fields move and every other member of the live settings
 * stays as it is.
 */
#include "settings/settings_snapshot.h"

namespace pv {

namespace {

bool tempoOrMeter(const QString& key) {
    static const QStringList keys = {QStringLiteral("bpm"),         QStringLiteral("timeSignature"),
                                     QStringLiteral("subdivision"), QStringLiteral("swingEnabled"),
                                     QStringLiteral("swing"),       QStringLiteral("beatLevels")};
    // These are the fields that stay untouched by a restore while a plan is active.
    return keys.contains(key);
}

} // namespace

SettingsSnapshot captureSettingsSnapshot(const HomeSettings& live,
                                         std::optional<Subdivision> swingRestoreSubdivision,
                                         std::optional<QString> localeOverride) {
    SettingsSnapshot snapshot;
    for (const StoredField& field : storedSettingFields())
        field.copy(snapshot.settings, live);
    snapshot.swingRestoreSubdivision = swingRestoreSubdivision;
    snapshot.localeOverride = std::move(localeOverride);
    return snapshot;
}

HomeSettings restoredSettings(const HomeSettings& live, const SettingsSnapshot& snapshot,
                              bool planActive) {
    HomeSettings restored = live;
    for (const StoredField& field : storedSettingFields())
        if (!planActive || !tempoOrMeter(field.key))
            field.copy(restored, snapshot.settings);
    return restored;
}

} // namespace pv
