#pragma once

#include "audio/click_synth.h"
#include "music/meter.h"
#include "audio/metronome_engine.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/frame_ticker.h"
#include "core/scheduler.h"
#include "platform/wake_lock.h"
#include "platform/window_manager.h"
#include "practice/practice_clock.h"
#include "practice/practice_plan.h"
#include "settings/stored_settings.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <optional>

namespace pv {

class KeyValueStore;

// Everything the home screen needs from the outside world, injected so that tests run
// the same state on virtual time, a scripted audio device and an in-memory store.
struct HomeServices {
    AudioDevice& audio;
    const Clock& clock;
    Scheduler& scheduler;
    FrameTicker& ticker;
    WindowManager& window;
    WakeLock& wakeLock;
    KeyValueStore& store;
};

// The home screen's state: the playback engine, every user setting and the transient
// state of metronome, trainer, practice timer and window modes. Views bind to its
// properties and call its operations; they hold no logic of their own.
//
// Operations are grouped by concern in separate source files (transport, settings,
// window modes).
class HomePageState : public QObject, public WindowListener {
    Q_OBJECT
    Q_PROPERTY(int bpm READ bpm NOTIFY bpmChanged)
    Q_PROPERTY(int minBpm READ minBpm CONSTANT)
    Q_PROPERTY(int maxBpm READ maxBpm CONSTANT)
    Q_PROPERTY(QString timeSignatureLabel READ timeSignatureLabel NOTIFY meterChanged)
    Q_PROPERTY(int beats READ beats NOTIFY meterChanged)
    Q_PROPERTY(QList<int> beatLevels READ beatLevels NOTIFY meterChanged)
    Q_PROPERTY(QString subdivisionName READ subdivisionName NOTIFY meterChanged)
    Q_PROPERTY(bool running READ running NOTIFY transportChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY transportChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY transportChanged)
    Q_PROPERTY(bool countingIn READ countingIn NOTIFY transportChanged)
    Q_PROPERTY(bool playShowsStop READ playShowsStop NOTIFY transportChanged)
    Q_PROPERTY(bool planActive READ planActive NOTIFY transportChanged)
    Q_PROPERTY(bool transportBusy READ transportBusy NOTIFY transportChanged)
    Q_PROPERTY(bool tabChangeBusy READ tabChangeBusy NOTIFY transportChanged)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY transportChanged)
    Q_PROPERTY(int currentBeat READ currentBeat NOTIFY currentBeatChanged)
    Q_PROPERTY(bool countInBlinkOn READ countInBlinkOn NOTIFY countInBlinkOnChanged)
    Q_PROPERTY(double flashLevel READ flashLevel NOTIFY flashLevelChanged)
    Q_PROPERTY(double playSeconds READ playSeconds NOTIFY playSecondsChanged)
    Q_PROPERTY(bool flashEnabled READ flashEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool flashAccentOnly READ flashAccentOnly NOTIFY settingsChanged)
    Q_PROPERTY(bool countInEnabled READ countInEnabled NOTIFY settingsChanged)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY settingsChanged)
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop NOTIFY settingsChanged)
    Q_PROPERTY(bool settingsLoaded READ settingsLoaded NOTIFY settingsChanged)

public:
    static constexpr Millis voiceRestartDelay{150};
    static constexpr Millis saveDelay{400};
    static constexpr qint64 tapResetMicros = 2'000'000;
    static constexpr int maxTaps = 5;
    static constexpr double flashDecaySeconds = 0.12;

    explicit HomePageState(const HomeServices& services, QObject* parent = nullptr);
    ~HomePageState() override;

    // Initialisation and teardown, in the order the screen relies on.
    void initState();
    void dispose();

    // Transport.
    Q_INVOKABLE void startMetronome();
    Q_INVOKABLE void stopMetronome();
    Q_INVOKABLE void setBpm(int value);
    Q_INVOKABLE void onTapTempo();
    // The metronome tab's play button: stop while the metronome runs, start otherwise.
    Q_INVOKABLE void onPlayButton();
    Completion restart();
    Completion startMetronomeCountIn();
    void scheduleVoiceRestart();
    void onTick();

    // The home screen's keys (Space, Esc, Up, Down), with no modifier held; returns
    // whether the key is one of them.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    // Any pointer press or wheel turn on the screen.
    Q_INVOKABLE void recordActivity();

    // Settings.
    Completion loadSettings();
    Completion saveNow();
    void scheduleSave();
    Completion flushSave();
    Q_INVOKABLE void resetToDefaults();
    // Clears the language override; set by the application, which owns the language.
    std::function<Completion()> clearLocaleOverride;

    // Window.
    void onWindowClose() override;
    void syncWakelock();

    // Read access for views and tests.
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
    bool countingIn() const { return countingIn_; }
    bool playShowsStop() const { return running_ && !planActive(); }
    bool planActive() const { return plan_.has_value(); }
    bool transportBusy() const { return transportBusy_; }
    bool tabChangeBusy() const { return tabChangeBusy_; }
    int tabIndex() const { return tabIndex_; }
    int currentBeat() const { return currentBeat_; }
    bool countInBlinkOn() const { return countInBlinkOn_; }
    double flashLevel() const { return flashLevel_; }
    double playSeconds() const { return playSeconds_; }
    bool flashEnabled() const { return settings_.flashEnabled; }
    bool flashAccentOnly() const { return settings_.flashAccentOnly; }
    bool countInEnabled() const { return settings_.countInEnabled; }
    double masterVolume() const { return settings_.masterVolume; }
    bool alwaysOnTop() const { return settings_.alwaysOnTop; }
    bool settingsLoaded() const { return settingsLoaded_; }

    MetronomeEngine& engine() { return engine_; }
    const HomeSettings& settings() const { return settings_; }
    // Applies a settings change from a control: rebuild, save later, and re-render a
    // playing measure after the restart delay.
    void changeSettings(const std::function<void(HomeSettings&)>& change);
    const QList<qint64>& tapTimes() const { return tapTimes_; }
    bool voiceRestartPending() const {
        return voiceRestartTimer_ && voiceRestartTimer_->isActive();
    }
    bool savePending() const { return saveTimer_ && saveTimer_->isActive(); }
    bool countInPending() const { return countInTimer_ && countInTimer_->isActive(); }
    // The sound of one measure as the current settings describe it.
    MeasureSound measureSound() const;

signals:
    void bpmChanged();
    void meterChanged();
    void transportChanged();
    void currentBeatChanged();
    void countInBlinkOnChanged();
    void flashLevelChanged();
    void playSecondsChanged();
    void settingsChanged();

private:
    Async startMetronomeAsync();
    Async countInAsync();
    Async saveNowAsync();
    Async closeAsync();
    void setRunning(bool running, bool paused);
    void setCountingIn(bool countingIn);
    void setCurrentBeat(int beat);
    void setFlashLevel(double level);
    void updateTicker();
    // Settings helpers: every change goes through one of these.
    void updateSetting(const std::function<void(HomeSettings&)>& change);
    void applySettings(const std::function<void(HomeSettings&)>& change);
    void setSettings(const HomeSettings& next);
    Async resetAsync();

    HomeServices services_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool disposed_ = false;

    // Field names follow the home screen's state record.
    MetronomeEngine engine_;
    FrameTicker& ticker_;
    bool tabChangeBusy_ = false;
    std::optional<int> swipeStartTab_;
    bool swipeWhileRunning_ = false;
    bool swipeWithPlan_ = false;
    bool swipePausedTrainer_ = false;
    int tabIndex_ = 0;
    bool drawerCancelling_ = false;
    // The stored settings: bpm, timeSignature, subdivision, swingEnabled, swing,
    // beatLevels, volumes, timbres, flash and count-in switches, trainer settings,
    // alwaysOnTop and both preset lists.
    HomeSettings settings_;
    bool running_ = false;
    bool paused_ = false;
    int currentBeat_ = -1;
    std::optional<Subdivision> swingRestoreSubdivision_;
    QList<qint64> tapTimes_; // monotonic microseconds of recent TAP presses
    TimerHandle voiceRestartTimer_;
    std::unique_ptr<PracticeClock> practiceClock_; // created once the practice log is loaded
    TimerHandle clockTimer_;
    bool askingStillThere_ = false;
    int ticksSinceSave_ = 0;
    bool miniMode_ = false;
    std::optional<QPoint> positionBeforeMini_;
    bool testMode_ = false;
    int testCelebrationCount_ = 0;
    TimerHandle chipBounceTimer_;
    bool chipBouncing_ = false;
    int confettiShot_ = 0;
    int lastSessionSeconds_ = 0;
    int lastCongratsIndex_ = -1;
    TimerHandle saveTimer_;
    bool countingIn_ = false;
    bool countInBlinkOn_ = true;
    TimerHandle countInTimer_;
    int countInGeneration_ = 0; // which count-in may still start the loop
    double flashLevel_ = 0.0;
    double playSeconds_ = 0.0;
    std::optional<PracticePlan> plan_; // the trainer's plan; none in metronome mode
    int stepIndex_ = 0;
    TimerHandle stepTimer_;
    int remainingSeconds_ = 0;
    PracticePhase phase_ = PracticePhase::playing;
    bool lastMeasure_ = false;
    int measuresLeft_ = 0;
    qint64 completedStepsMs_ = 0;
    qint64 stepPlayedMs_ = 0;
    bool transportBusy_ = false;
    std::optional<PracticePhase> resumePhase_;
    bool countInOnResume_ = false;
    bool countInOnStart_ = false;

    bool settingsLoaded_ = false;
};

} // namespace pv
