#pragma once

#include "settings/stored_settings.h"

#include <QJsonObject>
#include <QString>

namespace pv {

// Applying a stored preset map to the settings. A slot is stored as the user's file holds
// it and may have been edited by hand: every value is checked here, where it is used.
// Numbers are limited as doubles before they become integers (a huge number would not fit),
// and a value of the wrong type counts as absent.

// The metronome's tempo, meter, subdivision, swing and accents from a slot. The subdivision
// swing gives back when switched off is not part of a preset and is left alone.
HomeSettings withMetroPreset(const HomeSettings& current, const QJsonObject& slot);
// The trainer's duration, tempo range and smoothness from a slot.
HomeSettings withTrainerPreset(const HomeSettings& current, const QJsonObject& slot);

// A slot's label as the preset panel shows it, without the parts that are translated:
// "120 BPM · 4/4 ♩" for a metronome slot, "60 → 120 BPM · " for a trainer slot (the
// duration follows, see presetMinutes).
QString metroPresetLabel(const QJsonObject& slot);
QString trainerPresetLabel(const QJsonObject& slot);
// The trainer slot's duration in minutes as shown (5 when absent).
int presetMinutes(const QJsonObject& slot);

} // namespace pv
