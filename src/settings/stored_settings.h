#pragma once

#include "core/async.h"
#include "music/meter.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pv {

class KeyValueStore;

// Limits of the stored settings; loading clamps to them, and controls reuse them.
namespace limits {
constexpr int minBpm = 20;
constexpr int maxBpm = 400;
constexpr double minSwing = 0.5;
constexpr double maxSwing = 0.75;
constexpr int minPracticeMinutes = 1;
constexpr int maxPracticeMinutes = 30;
// A volume at or under this is muted.
constexpr double mutedVolume = 0.001;
} // namespace limits

// The shuffle: two thirds of the beat before the off-beat; also the swing a new user starts with.
constexpr double shuffleSwing = 0.6666666666666666;
constexpr double defaultSwing = shuffleSwing;

// The trainer's start and target tempo. Held as doubles because the range picker moves
// them continuously; stored as whole BPM.
struct PracticeRange {
    double start = 60.0;
    double end = 120.0;
    friend bool operator==(const PracticeRange&, const PracticeRange&) = default;
};

// One preset slot: empty, or the preset's map of values exactly as it was stored.
// The values are checked when a slot is applied or shown, not when it is read.
using PresetSlot = std::optional<QJsonObject>;
constexpr int presetSlotCount = 5;
using PresetSlots = std::array<PresetSlot, presetSlotCount>;

// Every persisted setting of the home screen, under the names of the screen's fields.
// A default-constructed record holds the values of a fresh installation.
struct HomeSettings {
    int bpm = 120;
    TimeSignature timeSignature = TimeSignature::fourFour;
    Subdivision subdivision = Subdivision::quarter;
    bool swingEnabled = false;
    double swing = defaultSwing;
    Levels beatLevels = defaultLevels(TimeSignature::fourFour);
    bool flashEnabled = false;
    bool flashAccentOnly = false;
    bool countInEnabled = true;
    bool practiceEndSustain = true;
    int practiceMinutes = 5;
    PracticeRange practiceRange;
    double smoothness = 0.5;
    double masterVolume = 1.0;
    double volAccent = 1.0;
    double volSub = 1.0;
    ClickTimbre soundAccent = ClickTimbre::beepHigh;
    ClickTimbre soundNormal = ClickTimbre::beepMid;
    ClickTimbre soundSub = ClickTimbre::beepLow;
    double volNormal = 1.0;
    bool alwaysOnTop = false;
    PresetSlots metroPresets;
    PresetSlots trainerPresets;

    friend bool operator==(const HomeSettings&, const HomeSettings&) = default;
};

// The kinds of value the settings store holds (see KeyValueStore), and the QVariant type a
// stored value travels in: qint64, double, bool, QString, QStringList.
enum class StoredKind { integer, real, boolean, text, texts };

// One stored key of the home settings and the member of HomeSettings behind it. The table
// of these (storedSettingFields()) is the one place that names the keys: loading, saving
// and snapshots of the settings all walk it.
struct StoredField {
    QString key;
    StoredKind kind;
    // A stored number is limited to this inclusive range when loaded; none for other kinds.
    std::optional<std::pair<double, double>> limits;
    // The member's value as it is written: whole BPM for the trainer range, member names
    // for the enumerations, a JSON text for the accent levels, texts for the presets.
    std::function<QVariant(const HomeSettings&)> read;
    // Sets the member from a stored value with the checks of loading; an invalid QVariant
    // (an absent key, or one of another kind) gives the default of HomeSettings{}. The
    // members of fields earlier in the table are already set in `settings`: swingEnabled
    // depends on the subdivision, beatLevels on the time signature.
    std::function<void(HomeSettings& settings, const QVariant& stored)> write;
    // Copies the member unchanged, as held in memory (the range ends keep their fractions).
    std::function<void(HomeSettings& to, const HomeSettings& from)> copy;
    // Whether two records hold the same value in this member, as held in memory.
    std::function<bool(const HomeSettings&, const HomeSettings&)> same;
};

// Every stored key of the home settings, presets included, in the order they are loaded.
const std::vector<StoredField>& storedSettingFields();
// The fields saveHomeSettings() writes, in its order: all but the presets. The order is not
// that of loading and is kept as it is, so the writes of every version come in one order.
const std::vector<const StoredField*>& settingsSaveFields();
// The two preset lists, in the order savePresets() writes them.
const std::vector<const StoredField*>& presetSaveFields();

// The values "Reset to defaults" restores: those of a fresh installation, presets empty.
HomeSettings defaultHomeSettings();

// Reads every stored setting, in an order where each check sees the values it depends
// on (swing against the subdivision, accents against the time signature). Absent values,
// values of another kind and non-finite numbers give defaults; numbers are limited to
// their ranges; unknown member names give the default member. Never fails.
HomeSettings loadHomeSettings(const KeyValueStore& store);

// Writes every setting except the presets, one key after the other, each write awaited
// before the next is issued. The first failed write fails the completion and ends the
// sequence. The settings are copied; the store must outlive the completion.
Completion saveHomeSettings(const HomeSettings& settings, KeyValueStore& store);

// Stored form of the preset slots: a list of exactly five texts, an empty text for an
// empty slot and a compact JSON object for a filled one.
PresetSlots decodePresets(const std::optional<QStringList>& stored);
QStringList encodePresets(const PresetSlots& presets);
// One slot's text. Known keys come first, in the order the presets are built with
// (bpm, ts, sub, swingOn, swing, levels; min, start, end, smooth), then any others.
QString encodePresetSlot(const PresetSlot& slot);

// The preset maps of the current settings, as a save into a slot stores them.
QJsonObject metroPresetFrom(const HomeSettings& settings);
QJsonObject trainerPresetFrom(const HomeSettings& settings);

// Writes `metroPresets`, then `trainerPresets`, the second only after the first has
// succeeded. The slots are copied; the store must outlive the completion.
Completion savePresets(const PresetSlots& metroPresets, const PresetSlots& trainerPresets,
                       KeyValueStore& store);


} // namespace pv
