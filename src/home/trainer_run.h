#pragma once

#include "audio/metronome_engine.h"
#include "core/async.h"
#include "core/scheduler.h"
#include "practice/practice_plan.h"
#include "settings/stored_settings.h"
#include "trainer_sounds.h"

#include <QObject>
#include <deque>
#include <memory>
#include <optional>

namespace pv {

class HomePageState;

// The plan the trainer settings describe: start and target rounded, the minutes, the
// smoothness and the meter's beats.
PracticePlan buildPlan(const HomeSettings& settings);

// The tempo trainer's run: plays a plan stage by stage, with a one-measure count-in at the
// new tempo before each speed change, pauses and resumes on the bar line, and ends by
// stopping or by holding the final tempo.
//
// The state moves on millisecond timers, each armed from the heard position of the sound
// it belongs to; the sound does not wait for them. What follows the sounding part (the
// count-in, the next stage, the final loop) is handed to the engine a few seconds ahead,
// placed at the exact sample where the sounding part ends, so every seam is sample-exact
// whenever the timers fire.
//
// Which sound each step needs is the planner's (trainer_sounds.h); this class moves the run's
// state and hands that sound to the engine. The run's play mode (training or paused) is the
// root's, written here.
//
// A run is told apart by identity, not by its settings: every start and every end of a
// run makes the tickets of the runs before it stale, so a continuation of a stopped run
// (a stage timer, an awaited sound) can never act on a new run with equal settings.
class TrainerRun : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool transportBusy READ transportBusy NOTIFY transportBusyChanged)
    Q_PROPERTY(int stepIndex READ stepIndex NOTIFY positionChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY positionChanged)
    Q_PROPERTY(int stageCount READ stageCount NOTIFY planChanged)
    Q_PROPERTY(int stageMeasures READ stageMeasures NOTIFY positionChanged)
    Q_PROPERTY(int firstBpm READ firstBpm NOTIFY planChanged)
    Q_PROPERTY(int lastBpm READ lastBpm NOTIFY planChanged)
    Q_PROPERTY(int planSeconds READ planSeconds NOTIFY planChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(double progress READ progress NOTIFY remainingSecondsChanged)
    Q_PROPERTY(int measuresLeft READ measuresLeft NOTIFY measuresChanged)
    Q_PROPERTY(bool lastMeasure READ lastMeasure NOTIFY measuresChanged)
    // A count-in (before a stage or before resuming) is sounding.
    Q_PROPERTY(bool banner READ banner NOTIFY bannerChanged)
    // The status line over the dial ("Stage 2/11 · 4:31 left", "Paused · …", the count-in
    // banner, the final loop's line), the measure counter under it ("3 / 8", empty in a
    // count-in and the final loop), and the mini window's one line: the status with the
    // measures on a stage ("Stage 2/11 · 4:31 left · 3/8"). Empty without a run.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString measureText READ measureText NOTIFY statusChanged)
    Q_PROPERTY(QString compactStatusText READ compactStatusText NOTIFY statusChanged)

public:
    enum class Phase { playing, countIn, sustain };
    Q_ENUM(Phase)

    static constexpr int longestRenderedSeconds = TrainerSoundPlanner::longestRenderedSeconds;
    // How far ahead of the heard position the engine is given what follows.
    static constexpr qint64 feedAheadMicros = 3'000'000;
    static constexpr Millis autoCloseDelay{5000};

    explicit TrainerRun(HomePageState& home);
    ~TrainerRun() override;

    bool planActive() const { return plan_ != nullptr; }
    // The active plan, or null in metronome mode.
    const PracticePlan* plan() const { return plan_.get(); }
    // A pause/resume toggle is being carried out.
    bool transportBusy() const { return transportBusy_; }
    int stepIndex() const { return stepIndex_; }
    Phase phase() const { return phase_; }
    std::optional<Phase> resumePhase() const { return resumePhase_; }
    int stageCount() const { return plan_ ? int(plan_->steps().size()) : 0; }
    int stageMeasures() const;
    int firstBpm() const;
    int lastBpm() const;
    int planSeconds() const;
    int remainingSeconds() const { return remainingSeconds_; }
    double progress() const;
    int measuresLeft() const { return measuresLeft_; }
    bool lastMeasure() const { return lastMeasure_; }
    bool banner() const;
    QString statusText() const;
    QString measureText() const;
    QString compactStatusText() const;
    // The count-in blink should run: the run's own count-in is under way.
    bool countInShown() const { return countInShown_; }
    qint64 completedStepsMs() const { return completedStepsMs_; }
    qint64 stepPlayedMs() const { return stepPlayedMs_; }
    bool countInOnResume() const { return countInOnResume_; }
    bool stepTimerPending() const { return stepTimer_ && stepTimer_->isActive(); }

    // The Start button and Space on the trainer tab; stage 0 starts at once.
    Q_INVOKABLE void startPractice();
    // Pauses or resumes; only while running and no toggle is under way.
    Q_INVOKABLE void togglePause();
    Completion togglePauseAsync();
    // Ends the run; nothing sounds afterwards and `bpm` keeps the last stage tempo.
    Q_INVOKABLE void stopPractice();
    // The next resume plays a count-in even with the count-in switched off.
    void requestCountInOnResume() { countInOnResume_ = true; }
    // Re-plans the running stage with the current sound settings, from its next beat.
    void restartStageAudio();
    // The trainer's half of a frame: progress values, and the sound handed ahead.
    void tick();
    // Teardown: no timer of the run fires afterwards.
    void cancelTimers();

    // Makes `plan` the active run; the returned ticket stays current until the run ends
    // or another begins.
    RequestGuard::Ticket begin(PracticePlan plan);
    // Ends the active run, if any.
    void end();
    // The active run's ticket (stale at once when no run is active).
    RequestGuard::Ticket runTicket() const {
        return planActive() ? runs_.current() : RequestGuard::Ticket();
    }

signals:
    // A plan began or ended: the values read from the plan changed.
    void planChanged();
    void transportBusyChanged();
    void positionChanged();
    void remainingSecondsChanged();
    void measuresChanged();
    void bannerChanged();
    void countInShownChanged();
    // One of the status texts may read differently.
    void statusChanged();

private:
    using Segment = RunSegment;

    const PracticeStep& step(int index) const { return plan_->steps()[size_t(index)]; }
    // The planner for the active plan and the current settings.
    TrainerSoundPlanner planner() const;

    // Takes `wanted` as the current sound when it is the one already handed ahead;
    // otherwise plays it. Completes once it is placed in the engine.
    Async adopt(Segment wanted, RequestGuard::Ticket ticket);
    // The sound of a step, then, when the step is still current, its timer (`lengthMs` of
    // heard sound) and what follows handed ahead. Fails when the sound cannot start.
    Async startStep(Segment segment, RequestGuard::Ticket ticket, std::optional<Phase> resume,
                    qint64 lengthMs, std::function<void()> onEnd);
    // Hands the engine what follows, a few seconds ahead of the heard position.
    void feedAhead();
    Async appendNext(RequestGuard::Ticket ticket, qint64 lead);

    // Signed heard time of the current sound since its start.
    qint64 heardIntoCurrentMicros() const;
    // How much of the current stage has been heard, in ms.
    qint64 stagePlayedMs() const;

    Async startPracticeAsync();
    Async playPracticeStep(int index, RequestGuard::Ticket ticket);
    void onPracticeStepEnd(int index);
    Async startCountIn(int index, RequestGuard::Ticket ticket);
    Async enterSustain(RequestGuard::Ticket ticket);
    Async startSustainAudio(RequestGuard::Ticket ticket);
    Async resumePractice(bool withCountIn, RequestGuard::Ticket ticket);
    Async startPracticeResumeCountIn(Phase into, RequestGuard::Ticket ticket);
    void finishPracticeResumeCountIn(const RequestGuard::Ticket& ticket, int index, Phase into);
    Async continuePracticePhase(Phase phase, RequestGuard::Ticket ticket);
    Async playPracticeRemainder(RequestGuard::Ticket ticket);
    Async restartStageAudioAsync(RequestGuard::Ticket ticket);
    Async toggleAsync();
    // The silent half of a pause: timers off, the interrupted measure remembered.
    void enterPause();
    // A sound that could not start leaves the run paused where it is.
    void soundFailed(const QString& error, const RequestGuard::Ticket& ticket);
    // Arms the stage or count-in timer: `lengthMs` from the start of the current sound.
    void armStepTimer(qint64 lengthMs, std::function<void()> onEnd);
    // The run of `ticket` is the active one and plays (it is not paused).
    bool runPlays(const RequestGuard::Ticket& ticket) const;
    // Forgets what was handed to the engine after the current sound.
    void dropHandedAhead();
    // The check after every wait: the same run, not paused, the same stage and the same
    // resume phase as when the step began.
    bool stillCurrent(const RequestGuard::Ticket& ticket, int index,
                      std::optional<Phase> resume) const;
    void setPosition(int index, Phase phase, std::optional<Phase> resume);
    void setMeasures(int left, bool last);
    void setRemaining(int seconds);
    void setTransportBusy(bool busy);
    void setCountInShown(bool shown);
    void setBpm(int bpm);
    void showDoneDialog();

    HomePageState& home_;
    std::shared_ptr<const PracticePlan> plan_;
    RequestGuard runs_;
    bool transportBusy_ = false;
    int stepIndex_ = 0;
    Phase phase_ = Phase::playing;
    std::optional<Phase> resumePhase_;
    int remainingSeconds_ = 0;
    int measuresLeft_ = 0;
    bool lastMeasure_ = false;
    bool countInShown_ = false;
    qint64 completedStepsMs_ = 0;
    qint64 stepPlayedMs_ = 0;
    // Before its sound is heard the current step counts as played up to here.
    qint64 playedFloorMs_ = 0;
    // The measure of the current stage that a pause interrupted: a resume plays it again
    // from its first beat.
    int resumeMeasure_ = 0;
    bool countInOnResume_ = false;
    TimerHandle stepTimer_;
    // The sound taken as current, and what has been handed to the engine after it.
    std::optional<Segment> current_;
    std::deque<Segment> ahead_;
    bool appending_ = false;
    // A live sound change is moving the sounding stage's sound.
    bool replacing_ = false;
    // Set when what was handed ahead is dropped: the next feed plans it again at once.
    bool replanAhead_ = false;
    // Changes whenever what was handed ahead is dropped, so a late append is not taken.
    int feedEpoch_ = 0;
    int nextTag_ = 1;
};

} // namespace pv
