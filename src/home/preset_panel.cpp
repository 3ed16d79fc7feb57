/*
 * Builds the preset panel's slot rows from the stored settings, and saves, loads and deletes slots
 * through HomePageState's setting updates. Each action first checks the lock and the slot range.
 * Save and delete write the presets at once through persistPresets, without waiting for the
 * debounced settings save. A trainer preset loads with updateSetting alone. A metronome preset
 * uses applySettings, which also schedules a sound restart, and then emits meterLoaded.
 */
#include "preset_panel.h"

#include "home_page_state.h"
#include "settings/preset_values.h"

#include <QVariantMap>

namespace pv {

PresetPanelState::PresetPanelState(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home_, &HomePageState::settingsChanged, this, &PresetPanelState::presetsChanged);
    // Locked while a run holds the settings; the slots' labels are built here.
    connect(&home_, &HomePageState::playModeChanged, this, [this] {
        emit presetsLockedChanged();
        emit presetsChanged();
    });
    connect(&home_, &HomePageState::languageChanged, this, &PresetPanelState::presetsChanged);
}

namespace {

// One row per slot, in slot order. An empty slot shows the presetEmpty text. A filled trainer
// slot's label ends with its minutes.
QVariantList slotRows(const PresetSlots& all, bool trainer) {
    QVariantList rows;
    for (const PresetSlot& slot : all) {
        QString text;
        if (!slot)
            text = qtTrId("presetEmpty");
        else if (trainer)
            text = trainerPresetLabel(*slot) + qtTrId("minutesValue").arg(presetMinutes(*slot));
        else
            text = metroPresetLabel(*slot);
        rows << QVariantMap{{QStringLiteral("filled"), slot.has_value()},
                            {QStringLiteral("label"), text}};
    }
    return rows;
}

} // namespace

QVariantList PresetPanelState::metroPresets() const {
    return slotRows(home_.settings().metroPresets, false);
}
QVariantList PresetPanelState::trainerPresets() const {
    return slotRows(home_.settings().trainerPresets, true);
}
bool PresetPanelState::presetsLocked() const {
    return home_.settingsLocked();
}

void PresetPanelState::savePreset(bool trainer, int slot) {
    // A negative or too large index from the view is ignored here, before it can index the slot
    // arrays.
    if (presetsLocked() || slot < 0 || slot >= presetSlotCount)
        return;
    home_.updateSetting([&](HomeSettings& s) {
        if (trainer)
            s.trainerPresets[size_t(slot)] = trainerPresetFrom(s);
        else
            s.metroPresets[size_t(slot)] = metroPresetFrom(s);
    });
    persistPresets();
}

void PresetPanelState::loadPreset(bool trainer, int slot) {
    if (presetsLocked() || slot < 0 || slot >= presetSlotCount)
        return;
    const HomeSettings& now = home_.settings();
    const PresetSlot& held = (trainer ? now.trainerPresets : now.metroPresets)[size_t(slot)];
    if (!held)
        return;
    // Copied before the update: `held` refers into the settings that the lambda below replaces.
    const QJsonObject values = *held;
    if (trainer) {
        home_.updateSetting([&](HomeSettings& s) { s = withTrainerPreset(s, values); });
        return;
    }
    // applySettings rather than updateSetting: a metronome preset changes what the engine plays,
    // so a sound restart is scheduled as well.
    home_.applySettings([&](HomeSettings& s) { s = withMetroPreset(s, values); });
    emit meterLoaded();
}

void PresetPanelState::deletePreset(bool trainer, int slot) {
    if (presetsLocked() || slot < 0 || slot >= presetSlotCount)
        return;
    home_.updateSetting([&](HomeSettings& s) {
        (trainer ? s.trainerPresets : s.metroPresets)[size_t(slot)].reset();
    });
    persistPresets();
}

Completion PresetPanelState::persistPresets() {
    const HomeSettings& s = home_.settings();
    return savePresets(s.metroPresets, s.trainerPresets, home_.services().store);
}

} // namespace pv
