#pragma once

#include "audio/click_synth.h"
#include "audio/metronome_engine.h"
#include "core/async.h"
#include "home_services.h"
#include "music/meter.h"
#include "settings/stored_settings.h"

#include <QObject>
#include <functional>

namespace pv {

class MetronomeTransport;
class TrainerRun;
class HomeTabs;
class TunerHost;
class WindowModes;
class EditTransactions;
class VolumePanelState;
class MeterPickerState;
class PresetPanelState;
class PracticeSetup;
class PracticeSession;
class OptionsDrawerState;
class HelpPageState;

// The home screen's state: the root that every part of the screen shares.
//
// The root keeps the services, the one playback engine, the stored settings and what follows
// from each of them, the play mode (with the frame ticker and the wake lock that follow it),
// the lifecycle and the per-frame dispatch, and the rules that cross parts (the keys, the
// controls' locks, the window's close). Each concern is a part of its own, exposed to the
// views as a constant property, so a view binds only to the part it shows:
//   transport    the metronome's start, count-in, stop, tempo, tap tempo, beat and flash
//   trainer      the tempo trainer's run: its plan, the pause/resume toggle, its status lines
//   tabs         the selected tab and the tab change in progress
//   tuner        the tuner page: opening it over what plays, and what follows its close
//   windowModes  always-on-top and the mini window
//   edits        the cancellable settings editors: snapshots, Esc, the close of the window
//   volume       the volume panel and the timbre selectors
//   meter        the meter picker: time signature, subdivision, accents and swing
//   presets      the preset panel's slots
//   practiceSetup the trainer settings (duration, range, smoothness) and their plan summary
//   session      the practice timer: the live clock, the idle question, the celebrations
//   drawer       the options drawer: its switches, its reset and its settings transaction
//   help         the user guide page and the invitation code
//
// A part reads the root's shared state and changes it through the root's writers; it does not
// reach into its siblings. Where one part's event calls for another part's reaction, the root
// wires it (see the constructor), so each part can be read with this header beside it.
class HomePageState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("home/transport.h")
    Q_MOC_INCLUDE("home/trainer_run.h")
    Q_MOC_INCLUDE("home/tabs.h")
    Q_MOC_INCLUDE("home/tuner_host.h")
    Q_MOC_INCLUDE("home/window_modes.h")
    Q_MOC_INCLUDE("home/edit_transactions.h")
    Q_MOC_INCLUDE("home/volume_panel.h")
    Q_MOC_INCLUDE("home/meter_picker.h")
    Q_MOC_INCLUDE("home/preset_panel.h")
    Q_MOC_INCLUDE("home/practice_setup.h")
    Q_MOC_INCLUDE("home/practice_session.h")
    Q_MOC_INCLUDE("home/options_drawer.h")
    Q_MOC_INCLUDE("home/help_page.h")
    Q_PROPERTY(pv::MetronomeTransport* transport READ transport CONSTANT)
    Q_PROPERTY(pv::TrainerRun* trainer READ trainer CONSTANT)
    Q_PROPERTY(pv::HomeTabs* tabs READ tabs CONSTANT)
    Q_PROPERTY(pv::TunerHost* tuner READ tuner CONSTANT)
    Q_PROPERTY(pv::WindowModes* windowModes READ windowModes CONSTANT)
    Q_PROPERTY(pv::EditTransactions* edits READ edits CONSTANT)
    Q_PROPERTY(pv::VolumePanelState* volume READ volume CONSTANT)
    Q_PROPERTY(pv::MeterPickerState* meter READ meter CONSTANT)
    Q_PROPERTY(pv::PresetPanelState* presets READ presets CONSTANT)
    Q_PROPERTY(pv::PracticeSetup* practiceSetup READ practiceSetup CONSTANT)
    Q_PROPERTY(pv::PracticeSession* session READ session CONSTANT)
    Q_PROPERTY(pv::OptionsDrawerState* drawer READ drawer CONSTANT)
    Q_PROPERTY(pv::HelpPageState* help READ help CONSTANT)
    // The tab indices, for the views.
    Q_PROPERTY(int metronomeTab READ metronomeTab CONSTANT)
    Q_PROPERTY(int trainerTab READ trainerTab CONSTANT)
    Q_PROPERTY(int bpm READ bpm NOTIFY bpmChanged)
    Q_PROPERTY(int minBpm READ minBpm CONSTANT)
    Q_PROPERTY(int maxBpm READ maxBpm CONSTANT)
    Q_PROPERTY(QString timeSignatureLabel READ timeSignatureLabel NOTIFY meterChanged)
    Q_PROPERTY(int beats READ beats NOTIFY meterChanged)
    Q_PROPERTY(QList<int> beatLevels READ beatLevels NOTIFY meterChanged)
    Q_PROPERTY(QString subdivisionName READ subdivisionName NOTIFY meterChanged)
    Q_PROPERTY(PlayMode playMode READ playMode NOTIFY playModeChanged)
    Q_PROPERTY(bool running READ running NOTIFY playModeChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY playModeChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playModeChanged)
    Q_PROPERTY(bool training READ training NOTIFY playModeChanged)
    Q_PROPERTY(bool metronomePlaying READ metronomePlaying NOTIFY playModeChanged)
    Q_PROPERTY(bool settingsLocked READ settingsLocked NOTIFY playModeChanged)
    // A tab change (or the tuner's opening) is under way: the tab pages hold still.
    Q_PROPERTY(bool tabChangeBusy READ tabChangeBusy NOTIFY transportLockedChanged)
    Q_PROPERTY(bool transportLocked READ transportLocked NOTIFY transportLockedChanged)
    Q_PROPERTY(bool flashEnabled READ flashEnabled NOTIFY flashChanged)
    Q_PROPERTY(bool flashAccentOnly READ flashAccentOnly NOTIFY flashChanged)
    Q_PROPERTY(bool countInEnabled READ countInEnabled NOTIFY countInEnabledChanged)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY masterVolumeChanged)
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop NOTIFY alwaysOnTopChanged)
    Q_PROPERTY(bool settingsLoaded READ settingsLoaded NOTIFY settingsLoadedChanged)
    // No sound output could be opened: the metronome and the trainer keep time silently.
    Q_PROPERTY(bool soundOutputMissing READ soundOutputMissing NOTIFY soundOutputMissingChanged)

public:
    // What plays. Only the root's setPlayMode changes it; the frame ticker and the wake lock
    // follow it there. A trainer run is under way exactly in training and trainingPaused.
    enum class PlayMode { stopped, metronome, training, trainingPaused };
    Q_ENUM(PlayMode)

    static constexpr Millis saveDelay{400};
    static constexpr Millis soundRestartDelay{150};

    explicit HomePageState(const HomeServices& services, QObject* parent = nullptr);
    ~HomePageState() override;

    // Initialisation and teardown, in the order the screen relies on.
    void initState();
    void dispose();

    // The per-frame step: the sounding beat, blink and flash (and, with a plan, the
    // trainer's progress) from the engine's play clock.
    void onTick();
    // Whether something on screen follows the play time on every frame (the dial's glow
    // program breathes with it). Without it the ticker rests between beats while nothing
    // the transport shows moves.
    void setTimeShownEveryFrame(bool on) { timeShownEveryFrame_ = on; }
    // The home screen's keys (Space, Esc, Up, Down), with no modifier held, in the normal
    // and the mini window alike; returns whether the key is one of them.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // Space and the mini window's play button: nothing while the transport is locked;
    // otherwise stops the metronome, pauses or resumes the trainer, or starts what the tab
    // holds.
    Q_INVOKABLE void togglePlayback();
    // Stops whatever plays: the trainer's run, else the metronome.
    Q_INVOKABLE void stopAllPlayback();
    // Pauses a playing trainer run; completes once it is silent (at once otherwise).
    Completion pauseTraining();
    // Resumes a paused run with a count-in measure, even with the count-in switched off.
    Completion resumeTrainingWithCountIn();
    // After a silence the user did not ask for (the tuner): the metronome's next start, or
    // a paused run's resume, counts in.
    void countInAfterSilence();
    // Whether the metronome's next start counts in even with the count-in switched off; taking
    // it clears it (a start, a stop, or the trainer's tab chosen).
    bool countInOnStart() const { return countInOnStart_; }
    bool takeCountInOnStart() { return std::exchange(countInOnStart_, false); }
    void requestCountInOnStart() { countInOnStart_ = true; }
    void clearCountInOnStart() { countInOnStart_ = false; }
    // The subdivision that swing replaced when it went on, given back when it goes off; held
    // here because the editors' snapshots keep and restore it with the settings.
    std::optional<Subdivision> swingRestoreSubdivision() const { return swingRestore_; }
    void setSwingRestoreSubdivision(std::optional<Subdivision> sub) { swingRestore_ = sub; }
    // Any pointer press or wheel turn on the screen, and every shortcut.
    Q_INVOKABLE void recordActivity();
    // The tab that Space, the arrows and the mini window's play button act on: the selected
    // tab, or in the mini window the one selected when it was entered.
    int keyTab() const;

    // Stored settings.
    Completion loadSettings();
    Completion saveNow();
    void scheduleSave();
    Completion flushSave();
    // Drops a pending debounced save without writing it (the caller writes at once).
    void cancelPendingSave() { saveTimer_.reset(); }
    Q_INVOKABLE void resetToDefaults();
    // Rebuild with the change, then save 400 ms after the last change.
    void updateSetting(const std::function<void(HomeSettings&)>& change);
    // The same, and re-render what plays 150 ms after the last change.
    void applySettings(const std::function<void(HomeSettings&)>& change);
    // Re-renders what plays (the metronome's loop, or the trainer's stage from its next
    // beat) 150 ms after the last call; nothing while silent.
    void scheduleSoundRestart();
    void cancelSoundRestart() { soundRestartTimer_.reset(); }
    bool soundRestartPending() const {
        return soundRestartTimer_ && soundRestartTimer_->isActive();
    }
    // Clears the language override; set by the application, which owns the language.
    std::function<Completion()> clearLocaleOverride;
    // The language override as a tag (empty for none), and setting it (switch and store);
    // set by the application, so that a cancelled editor puts the language back.
    std::function<QString()> localeOverrideTag;
    std::function<Completion(const QString& tag)> setLocaleOverride;
    // The language changed: every text built in C++ is built again.
    Q_INVOKABLE void retranslate();

    // The user asked to close the window: writes under way land, open editors that undo
    // unless confirmed are undone, a pending save is cancelled, everything is written, then
    // the window closes. A second request while this runs is ignored.
    Completion closeWindow();
    bool closing() const { return closing_; }

    // The invitation code: with white space trimmed off both ends, a text equal to the code
    // the program was built with switches test mode on for the rest of the run (it is never
    // stored) and returns true; anything else changes nothing and returns false.
    Q_INVOKABLE bool enableTestMode(const QString& text);

    // The parts.
    MetronomeTransport* transport() const { return transport_; }
    TrainerRun* trainer() const { return trainer_; }
    HomeTabs* tabs() const { return tabs_; }
    TunerHost* tuner() const { return tuner_; }
    WindowModes* windowModes() const { return windowModes_; }
    EditTransactions* edits() const { return edits_; }
    VolumePanelState* volume() const { return volume_; }
    MeterPickerState* meter() const { return meter_; }
    PresetPanelState* presets() const { return presets_; }
    PracticeSetup* practiceSetup() const { return practiceSetup_; }
    PracticeSession* session() const { return session_; }
    OptionsDrawerState* drawer() const { return drawer_; }
    HelpPageState* help() const { return help_; }

    // Shared state, read by the views and the parts.
    int metronomeTab() const;
    int trainerTab() const;
    int bpm() const { return settings_.bpm; }
    int minBpm() const { return limits::minBpm; }
    int maxBpm() const { return limits::maxBpm; }
    TimeSignature timeSignature() const { return settings_.timeSignature; }
    QString timeSignatureLabel() const { return label(settings_.timeSignature); }
    int beats() const { return pv::beats(settings_.timeSignature); }
    QList<int> beatLevels() const { return settings_.beatLevels; }
    Subdivision subdivision() const { return settings_.subdivision; }
    QString subdivisionName() const { return memberName(settings_.subdivision); }
    PlayMode playMode() const { return mode_; }
    bool running() const { return mode_ != PlayMode::stopped; }
    bool paused() const { return mode_ == PlayMode::trainingPaused; }
    bool playing() const { return mode_ == PlayMode::metronome || mode_ == PlayMode::training; }
    bool training() const {
        return mode_ == PlayMode::training || mode_ == PlayMode::trainingPaused;
    }
    bool metronomePlaying() const { return mode_ == PlayMode::metronome; }
    // A trainer run holds the tempo, the meter, the presets and the options.
    bool settingsLocked() const { return training(); }
    // A pause or resume, a tab change or the tuner's opening is under way: Space, the play
    // and pause buttons and the tab change do nothing until it ends.
    bool transportLocked() const;
    bool tabChangeBusy() const { return tabChangeBusy_; }
    // Written by the tab change and by the tuner's opening, which silences what plays.
    void setTabChangeBusy(bool busy);
    // A tab may change: nothing locks the transport and no tuner page is open or closing.
    bool tabChangeAllowed() const;
    bool flashEnabled() const { return settings_.flashEnabled; }
    bool flashAccentOnly() const { return settings_.flashAccentOnly; }
    bool countInEnabled() const { return settings_.countInEnabled; }
    double masterVolume() const { return settings_.masterVolume; }
    bool alwaysOnTop() const { return settings_.alwaysOnTop; }
    bool settingsLoaded() const { return settingsLoaded_; }
    bool savePending() const { return saveTimer_ && saveTimer_->isActive(); }
    const HomeSettings& settings() const { return settings_; }
    // The sound of one measure as the current settings describe it.
    MeasureSound measureSound() const;

    MetronomeEngine& engine() { return engine_; }
    bool soundOutputMissing() const { return engine_.outputMissing(); }
    const HomeServices& services() const { return services_; }
    // Stale once the screen is torn down: asynchronous steps check it after every await.
    RequestGuard::Ticket lifeTicket() const { return life_.current(); }
    bool disposed() const { return life_.retired(); }
    // The one writer of the play mode: the frame ticker runs and the wake lock is held
    // exactly while sound plays.
    void setPlayMode(PlayMode mode);

signals:
    void bpmChanged();
    void meterChanged();
    void playModeChanged();
    void transportLockedChanged();
    void flashChanged();
    void countInEnabledChanged();
    void masterVolumeChanged();
    void alwaysOnTopChanged();
    void settingsLoadedChanged();
    void soundOutputMissingChanged();
    // Any stored setting changed (for C++ listeners; views bind to the finer signals).
    void settingsChanged();
    // The language changed (for the parts that build texts).
    void languageChanged();

private:
    void wireParts();
    void setSettings(const HomeSettings& next);
    // What follows from a change of the settings, whoever made it: the engine's volume and
    // the window's pin.
    void applySideEffects(const HomeSettings& before, const HomeSettings& after);
    void updateTicker();
    void updateTransportLocked();
    Async saveNowAsync();
    Async resetAsync();
    Async closeAsync();

    HomeServices services_;
    RequestGuard life_;
    MetronomeEngine engine_;
    HomeSettings settings_;
    PlayMode mode_ = PlayMode::stopped;
    bool transportLocked_ = false;
    bool tabChangeBusy_ = false;
    int miniTab_ = 0; // the tab selected when the mini window was entered
    bool countInOnStart_ = false;
    std::optional<Subdivision> swingRestore_;
    bool settingsLoaded_ = false;
    bool timeShownEveryFrame_ = true;
    bool closing_ = false;
    Completion closed_ = Completion::completed();
    TimerHandle saveTimer_;
    TimerHandle soundRestartTimer_;

    MetronomeTransport* transport_;
    TrainerRun* trainer_;
    HomeTabs* tabs_;
    TunerHost* tuner_;
    WindowModes* windowModes_;
    EditTransactions* edits_;
    VolumePanelState* volume_;
    MeterPickerState* meter_;
    PresetPanelState* presets_;
    PracticeSetup* practiceSetup_;
    PracticeSession* session_;
    OptionsDrawerState* drawer_;
    HelpPageState* help_;
};

} // namespace pv
