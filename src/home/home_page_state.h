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
class WindowModes;
class Editors;
class PracticeSetup;
class PracticeSession;
class OptionsDrawerState;
class HelpPageState;

// The home screen's state: the root that every part of the screen shares.
//
// The root keeps the services, the one playback engine, the stored settings, the transport
// flags every part reads (bpm, running, paused), the lifecycle and the per-frame dispatch,
// and the rules that cross parts (the keys). Each concern is a part of its own, exposed to
// the views as a constant property, so a view binds only to the part it shows:
//   transport    the metronome's start, count-in, stop, tempo, tap tempo, beat and flash
//   trainer      the tempo trainer's run: its plan and the pause/resume toggle
//   tabs         the selected tab and the tab change in progress
//   windowModes  always-on-top, the mini window, the close handler and the wake lock
//   editors      the cancellable settings editors and the rules of their controls
//   practiceSetup the trainer settings (duration, range, smoothness) and their plan summary
//   session      the practice timer: the live clock, the idle question, the celebrations
//   drawer       the options drawer: its switches, its reset and its settings transaction
//   help         the user guide page and the invitation code
class HomePageState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("home/transport.h")
    Q_MOC_INCLUDE("home/trainer_run.h")
    Q_MOC_INCLUDE("home/tabs.h")
    Q_MOC_INCLUDE("home/window_modes.h")
    Q_MOC_INCLUDE("home/editors.h")
    Q_MOC_INCLUDE("home/practice_setup.h")
    Q_MOC_INCLUDE("home/practice_session.h")
    Q_MOC_INCLUDE("home/options_drawer.h")
    Q_MOC_INCLUDE("home/help_page.h")
    Q_PROPERTY(pv::MetronomeTransport* transport READ transport CONSTANT)
    Q_PROPERTY(pv::TrainerRun* trainer READ trainer CONSTANT)
    Q_PROPERTY(pv::HomeTabs* tabs READ tabs CONSTANT)
    Q_PROPERTY(pv::WindowModes* windowModes READ windowModes CONSTANT)
    Q_PROPERTY(pv::Editors* editors READ editors CONSTANT)
    Q_PROPERTY(pv::PracticeSetup* practiceSetup READ practiceSetup CONSTANT)
    Q_PROPERTY(pv::PracticeSession* session READ session CONSTANT)
    Q_PROPERTY(pv::OptionsDrawerState* drawer READ drawer CONSTANT)
    Q_PROPERTY(pv::HelpPageState* help READ help CONSTANT)
    Q_PROPERTY(int bpm READ bpm NOTIFY bpmChanged)
    Q_PROPERTY(int minBpm READ minBpm CONSTANT)
    Q_PROPERTY(int maxBpm READ maxBpm CONSTANT)
    Q_PROPERTY(QString timeSignatureLabel READ timeSignatureLabel NOTIFY meterChanged)
    Q_PROPERTY(int beats READ beats NOTIFY meterChanged)
    Q_PROPERTY(QList<int> beatLevels READ beatLevels NOTIFY meterChanged)
    Q_PROPERTY(QString subdivisionName READ subdivisionName NOTIFY meterChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY runningChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY runningChanged)
    Q_PROPERTY(bool flashEnabled READ flashEnabled NOTIFY flashChanged)
    Q_PROPERTY(bool flashAccentOnly READ flashAccentOnly NOTIFY flashChanged)
    Q_PROPERTY(bool countInEnabled READ countInEnabled NOTIFY countInEnabledChanged)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY masterVolumeChanged)
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop NOTIFY alwaysOnTopChanged)
    Q_PROPERTY(bool settingsLoaded READ settingsLoaded NOTIFY settingsLoadedChanged)
    // No sound output could be opened: the metronome and the trainer keep time silently.
    Q_PROPERTY(bool soundOutputMissing READ soundOutputMissing NOTIFY soundOutputMissingChanged)

public:
    static constexpr Millis saveDelay{400};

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
    // Space and the mini window's play button: nothing while a pause toggle or a tab change
    // is under way; otherwise stops the metronome, pauses or resumes the trainer, or starts
    // what the tab holds.
    Q_INVOKABLE void togglePlayback();
    // Stops whatever plays: the trainer's run, else the metronome.
    Q_INVOKABLE void stopAllPlayback();
    // Any pointer press or wheel turn on the screen, and every shortcut.
    Q_INVOKABLE void recordActivity();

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
    // The same, and re-render a playing measure 150 ms after the last change.
    void applySettings(const std::function<void(HomeSettings&)>& change);
    // Clears the language override; set by the application, which owns the language.
    std::function<Completion()> clearLocaleOverride;
    // The language override as a tag (empty for none), and setting it (switch and store);
    // set by the application, so that a cancelled editor puts the language back.
    std::function<QString()> localeOverrideTag;
    std::function<Completion(const QString& tag)> setLocaleOverride;

    // The invitation code: with white space trimmed off both ends, a text equal to the code
    // the program was built with switches test mode on for the rest of the run (it is never
    // stored) and returns true; anything else changes nothing and returns false.
    Q_INVOKABLE bool enableTestMode(const QString& text);

    // The parts.
    MetronomeTransport* transport() const { return transport_; }
    TrainerRun* trainer() const { return trainer_; }
    HomeTabs* tabs() const { return tabs_; }
    WindowModes* windowModes() const { return windowModes_; }
    Editors* editors() const { return editors_; }
    PracticeSetup* practiceSetup() const { return practiceSetup_; }
    PracticeSession* session() const { return session_; }
    OptionsDrawerState* drawer() const { return drawer_; }
    HelpPageState* help() const { return help_; }

    // Shared state, read by the views and the parts.
    int bpm() const { return settings_.bpm; }
    int minBpm() const { return limits::minBpm; }
    int maxBpm() const { return limits::maxBpm; }
    TimeSignature timeSignature() const { return settings_.timeSignature; }
    QString timeSignatureLabel() const { return label(settings_.timeSignature); }
    int beats() const { return pv::beats(settings_.timeSignature); }
    QList<int> beatLevels() const { return settings_.beatLevels; }
    Subdivision subdivision() const { return settings_.subdivision; }
    QString subdivisionName() const { return memberName(settings_.subdivision); }
    bool running() const { return running_; }
    bool paused() const { return paused_; }
    bool playing() const { return running_ && !paused_; }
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
    // Sets the transport flags and lets the frame ticker run exactly while sound plays.
    void setRunning(bool running, bool paused);

signals:
    void bpmChanged();
    void meterChanged();
    void runningChanged();
    void flashChanged();
    void countInEnabledChanged();
    void masterVolumeChanged();
    void alwaysOnTopChanged();
    void settingsLoadedChanged();
    void soundOutputMissingChanged();
    // Any stored setting changed (for C++ listeners; views bind to the finer signals).
    void settingsChanged();

private:
    void setSettings(const HomeSettings& next);
    void updateTicker();
    Async saveNowAsync();
    Async resetAsync();

    HomeServices services_;
    RequestGuard life_;
    MetronomeEngine engine_;
    HomeSettings settings_;
    bool running_ = false;
    bool paused_ = false;
    bool settingsLoaded_ = false;
    bool timeShownEveryFrame_ = true;
    TimerHandle saveTimer_;

    MetronomeTransport* transport_;
    TrainerRun* trainer_;
    HomeTabs* tabs_;
    WindowModes* windowModes_;
    Editors* editors_;
    PracticeSetup* practiceSetup_;
    PracticeSession* session_;
    OptionsDrawerState* drawer_;
    HelpPageState* help_;
};

} // namespace pv
