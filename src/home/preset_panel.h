#pragma once

#include "core/async.h"

#include <QObject>
#include <QVariantList>

namespace pv {

class HomePageState;

// The preset panel: the metronome's and the trainer's slots, each saved from, loaded into
// and deleted from the current settings; locked while a trainer run holds the settings.
class PresetPanelState : public QObject {
    Q_OBJECT
    // Per slot {filled, label}.
    Q_PROPERTY(QVariantList metroPresets READ metroPresets NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList trainerPresets READ trainerPresets NOTIFY presetsChanged)
    Q_PROPERTY(bool presetsLocked READ presetsLocked NOTIFY presetsLockedChanged)

public:
    explicit PresetPanelState(HomePageState& home);

    QVariantList metroPresets() const;
    QVariantList trainerPresets() const;
    bool presetsLocked() const;
    Q_INVOKABLE void savePreset(bool trainer, int slot);
    Q_INVOKABLE void loadPreset(bool trainer, int slot);
    Q_INVOKABLE void deletePreset(bool trainer, int slot);
    Completion persistPresets();

signals:
    void presetsChanged();
    void presetsLockedChanged();
    // A metronome preset changed the meter.
    void meterLoaded();

private:
    HomePageState& home_;
};

} // namespace pv
