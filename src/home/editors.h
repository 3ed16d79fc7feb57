#pragma once

#include "core/async.h"
#include "core/scheduler.h"
#include "music/meter.h"
#include "settings/settings_snapshot.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

namespace pv {

class HomePageState;

// The cancellable settings editors: the meter picker, the volume panel, the preset panel
// and the options drawer (through OptionsDrawerState). Each open editor holds a snapshot of
// the settings taken when it opened: Esc puts the snapshot back and stores it, every other
// close keeps the changes and writes the pending save at once. The rules of the editors'
// controls live here too, so the views only bind and call.
class Editors : public QObject {
    Q_OBJECT
    // Keys of the open editors, oldest first.
    Q_PROPERTY(QStringList openEditors READ openEditors NOTIFY openEditorsChanged)

    // Volume panel and timbre selectors.
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY volumesChanged)
    Q_PROPERTY(double volAccent READ volAccent NOTIFY volumesChanged)
    Q_PROPERTY(double volNormal READ volNormal NOTIFY volumesChanged)
    Q_PROPERTY(double volSub READ volSub NOTIFY volumesChanged)
    Q_PROPERTY(int soundAccent READ soundAccent NOTIFY soundsChanged)
    Q_PROPERTY(int soundNormal READ soundNormal NOTIFY soundsChanged)
    Q_PROPERTY(int soundSub READ soundSub NOTIFY soundsChanged)
    // Localisation keys of the five timbres, in ClickTimbre order.
    Q_PROPERTY(QStringList timbreKeys READ timbreKeys CONSTANT)

    // Meter picker.
    Q_PROPERTY(bool swingEnabled READ swingEnabled NOTIFY meterChanged)
    Q_PROPERTY(double swing READ swing NOTIFY meterChanged)
    Q_PROPERTY(QString swingReadout READ swingReadout NOTIFY meterChanged)
    // The detent chips: their values, and which one the swing lies on (-1 for none).
    Q_PROPERTY(QList<double> swingDetents READ swingDetents CONSTANT)
    Q_PROPERTY(QStringList swingDetentKeys READ swingDetentKeys CONSTANT)
    Q_PROPERTY(int selectedDetent READ selectedDetent NOTIFY meterChanged)
    Q_PROPERTY(QString swingHint READ swingHint NOTIFY meterChanged)
    Q_PROPERTY(int timeSignatureIndex READ timeSignatureIndex NOTIFY meterChanged)
    Q_PROPERTY(int subdivisionIndex READ subdivisionIndex NOTIFY meterChanged)
    Q_PROPERTY(QList<int> beatLevels READ beatLevels NOTIFY meterChanged)
    Q_PROPERTY(QStringList timeSignatureLabels READ timeSignatureLabels CONSTANT)
    // Per subdivision: {glyph, nameKey, selectable} (selectable: swing allows it).
    Q_PROPERTY(QVariantList subdivisionEntries READ subdivisionEntries NOTIFY meterChanged)
    Q_PROPERTY(bool snapBackActive READ snapBackActive NOTIFY snapBackActiveChanged)

    // Preset panel: per slot {filled, label}.
    Q_PROPERTY(QVariantList metroPresets READ metroPresets NOTIFY presetsChanged)
    Q_PROPERTY(QVariantList trainerPresets READ trainerPresets NOTIFY presetsChanged)
    Q_PROPERTY(bool presetsLocked READ presetsLocked NOTIFY presetsLockedChanged)

public:
    static constexpr Millis snapBackDuration{250};
    static constexpr double shuffle = 0.6666666666666666;
    enum Voice { AccentVoice, NormalVoice, SubVoice };
    Q_ENUM(Voice)

    explicit Editors(HomePageState& home);

    // Transactions. begin captures a snapshot under key (a key opened again starts afresh);
    // keep drops it and writes the pending save at once; cancel removes it and restores it.
    // keep and cancel do nothing for a key without a snapshot, so the close that follows a
    // cancel keeps nothing more. An editor whose only keeping close is its OK (the meter
    // picker, the range picker) opens with keepsOnClose false; the others keep on every
    // close but Esc.
    Q_INVOKABLE void beginEdit(const QString& key, bool keepsOnClose = true);
    Q_INVOKABLE void keepEdit(const QString& key);
    Q_INVOKABLE void cancelEdit(const QString& key) { cancelTransaction(key); }
    Completion cancelTransaction(const QString& key);
    QStringList openEditors() const;
    // The quick bar's menu (volume or presets) opened last and still open, or empty.
    QString newestQuickMenu() const;
    bool hasSnapshot(const QString& key) const;
    // The window is closing with editors open: those that undo every close but OK are
    // undone, newest first; the others keep what they changed. Completes when everything
    // restored has been written.
    Completion settleForClose();

    SettingsSnapshot captureSnapshot() const;
    // Puts a snapshot back: timers cancelled, one rebuild, master volume, always-on-top,
    // language, presets, all settings, then the delayed voice restart. A failed write is
    // logged and the restore goes on, so the editor still closes with everything else back.
    Completion restoreSnapshot(const SettingsSnapshot& snapshot);

    // Volume panel.
    double masterVolume() const;
    double volAccent() const;
    double volNormal() const;
    double volSub() const;
    Q_INVOKABLE void setMasterVolume(double value);
    Q_INVOKABLE void setVoiceVolume(int voice, double value);
    // The end of a slider drag writes the pending save at once.
    Q_INVOKABLE void volumeReleased();
    // "Muted" at 0.001 and below, otherwise the nearest whole percent ("70%").
    Q_INVOKABLE static QString volumeReadout(double value);

    // Timbres: the choice is heard at once on the effect voice, and in the measure after
    // the voice restart.
    int soundAccent() const;
    int soundNormal() const;
    int soundSub() const;
    QStringList timbreKeys() const;
    Q_INVOKABLE void setTimbre(int voice, int timbreIndex);

    // Meter picker.
    bool swingEnabled() const;
    double swing() const;
    static QString swingReadout(bool enabled, double swing);
    QString swingReadout() const { return swingReadout(swingEnabled(), swing()); }
    QList<double> swingDetents() const;
    QStringList swingDetentKeys() const;
    // The detent within 0.005 of swing, or -1.
    static int detentOf(double swing);
    int selectedDetent() const { return detentOf(swing()); }
    QString swingHint() const;
    int timeSignatureIndex() const;
    int subdivisionIndex() const;
    QList<int> beatLevels() const;
    QStringList timeSignatureLabels() const;
    QVariantList subdivisionEntries() const;
    bool snapBackActive() const { return snapBack_ && snapBack_->isActive(); }
    std::optional<Subdivision> swingRestoreSubdivision() const { return swingRestore_; }
    // "Reset to defaults": no subdivision is remembered for when swing goes off.
    void forgetSwingRestore() { swingRestore_.reset(); }

    // The slider snaps onto the shuffle within 0.012 and onto straight within 0.008.
    static double snappedSwing(double value);
    Q_INVOKABLE void setSwing(double value);
    Q_INVOKABLE void toggleSwing(bool on);
    Q_INVOKABLE void chooseTimeSignature(int index);
    // A subdivision swing does not allow is refused: the wheel glides back over 250 ms
    // (subdivisionSnapBack) and changes during the glide are ignored. Returns whether the
    // subdivision was taken.
    Q_INVOKABLE bool chooseSubdivision(int index);
    Q_INVOKABLE void cycleAccent(int beat);
    Q_INVOKABLE void resetAccents();
    Q_INVOKABLE void resetMeter();

    // Presets.
    QVariantList metroPresets() const;
    QVariantList trainerPresets() const;
    bool presetsLocked() const;
    Q_INVOKABLE void savePreset(bool trainer, int slot);
    Q_INVOKABLE void loadPreset(bool trainer, int slot);
    Q_INVOKABLE void deletePreset(bool trainer, int slot);
    Completion persistPresets();

    // Texts built here follow the language on its next change.
    Q_INVOKABLE void retranslate();

signals:
    void openEditorsChanged();
    void volumesChanged();
    void soundsChanged();
    void meterChanged();
    void presetsChanged();
    void presetsLockedChanged();
    void snapBackActiveChanged();
    // A change the wheels did not make themselves: they jump to the current entries.
    void wheelsReset();
    // The subdivision wheel glides back to this entry.
    void subdivisionSnapBack(int index);

private:
    Async restoreAsync(SettingsSnapshot snapshot);
    Async settleAsync();
    void setSubdivisionAndSwing(Subdivision sub, bool swingOn);

    HomePageState& home_;
    struct OpenEdit {
        QString key;
        SettingsSnapshot snapshot;
        bool keepsOnClose = true;
    };
    std::vector<OpenEdit> snapshots_; // in the order opened
    std::optional<Subdivision> swingRestore_;
    TimerHandle snapBack_;
};

} // namespace pv
