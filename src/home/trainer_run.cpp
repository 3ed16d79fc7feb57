/*
 * Plays a tempo trainer plan: stages at their tempi, optional count-in measures between stages and
 * on resume, and an optional sustain at the last tempo. Each step adopts a sound segment in the
 * engine and arms a scheduler timer measured from what has been heard of that segment. The
 * following segments are fed to the engine ahead of time. Every coroutine carries a run ticket and
 * checks it, the pause state and the step index again after each await, so work from a stopped or
 * superseded run does nothing. Pausing keeps the sounding measure, and resuming continues from it.
 * tick updates the remaining time and measures once per frame.
 */
#include "trainer_run.h"

#include "home_page_state.h"
#include "music/tempo.h"
#include "practice_setup.h"
#include "user_questions.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcTrainer, "pulvano.trainer", QtWarningMsg)

namespace pv {

PracticePlan buildPlan(const HomeSettings& s) {
    // Start and end tempi are rounded to whole BPM before the plan is generated with the meter's
    // beat count.
    return PracticePlan::generate(int(tempo::nearest(s.practiceRange.start)),
                                  int(tempo::nearest(s.practiceRange.end)),
                                  std::chrono::minutes(s.practiceMinutes), s.smoothness,
                                  pv::beats(s.timeSignature));
}

TrainerRun::TrainerRun(HomePageState& home) : QObject(&home), home_(home) {
    // statusChanged gathers every change the status texts depend on, so the views follow them
    // through one signal.
    for (auto signal : {&TrainerRun::planChanged, &TrainerRun::positionChanged,
                        &TrainerRun::remainingSecondsChanged, &TrainerRun::measuresChanged,
                        &TrainerRun::bannerChanged})
        connect(this, signal, this, &TrainerRun::statusChanged);
    connect(&home, &HomePageState::playModeChanged, this, &TrainerRun::statusChanged);
    connect(&home, &HomePageState::languageChanged, this, &TrainerRun::statusChanged);
}
TrainerRun::~TrainerRun() = default;

int TrainerRun::stageMeasures() const {
    return plan_ ? step(stepIndex_).measures : 0;
}
int TrainerRun::firstBpm() const {
    return plan_ ? plan_->steps().front().bpm : 0;
}
int TrainerRun::lastBpm() const {
    return plan_ ? plan_->steps().back().bpm : 0;
}
int TrainerRun::planSeconds() const {
    return plan_ ? int(plan_->totalDuration().count() / 1000) : 0;
}
double TrainerRun::progress() const {
    // Example: a 300 s plan with 120 s remaining gives 1 − 120/300 = 0.6. Without a plan, the
    // result is 0.
    const int total = planSeconds();
    return total == 0 ? 0.0 : std::clamp(1.0 - double(remainingSeconds_) / total, 0.0, 1.0);
}
bool TrainerRun::banner() const {
    // The count-in banner shows only while a count-in actually sounds, not while the run is paused
    // in one.
    return planActive() && phase_ == Phase::countIn && !home_.paused();
}

// --- what the views show ------------------------------------------------------------------

QString TrainerRun::statusText() const {
    if (!planActive())
        return QString();
    if (home_.paused())
        return qtTrId("pausedStatus");
    if (banner())
        return qtTrId("practiceCountInBanner");
    if (phase_ == Phase::sustain)
        return qtTrId("practiceSustainStatus");
    // Example: the second of five stages with 64 s left fills in 2, 5 and 1:04.
    return qtTrId("practiceStageShort")
        .arg(stepIndex_ + 1)
        .arg(stageCount())
        .arg(PracticeSetup::formatSeconds(remainingSeconds_));
}

QString TrainerRun::measureText() const {
    // Empty during a count-in and during sustain, where no stage measures are counted.
    if (!planActive() || banner() || phase_ == Phase::sustain)
        return QString();
    return QStringLiteral("%1 / %2").arg(measuresLeft_).arg(stageMeasures());
}

QString TrainerRun::compactStatusText() const {
    const QString status = statusText();
    // The measure count is appended only while a stage plays, for example the status followed by "
    // · 3/8".
    if (!planActive() || home_.paused() || phase_ != Phase::playing)
        return status;
    return status + QStringLiteral(" · %1/%2").arg(measuresLeft_).arg(stageMeasures());
}

// --- the sound -------------------------------------------------------------------------

TrainerSoundPlanner TrainerRun::planner() const {
    // Built anew at every use, so the current measure sound, count-in and sustain settings are
    // read each time.
    return TrainerSoundPlanner(*plan_, {home_.measureSound(), home_.countInEnabled(),
                                        home_.settings().practiceEndSustain});
}

Async TrainerRun::adopt(Segment wanted, RequestGuard::Ticket ticket) {
    // Only the sound is compared. The segment handed ahead keeps the tag it was placed with.
    if (!ahead_.empty() && ahead_.front().sameSound(wanted)) {
        // Handed to the engine ahead of time: it is already placed where the sounding part
        // ends, so the step only takes it as its own.
        current_ = ahead_.front();
        ahead_.pop_front();
        co_return;
    }
    // Not what was planned (a start, a resume, a setting that changed on the way): it plays
    // now, from silence at once, over a sounding part from that part's next beat.
    ++feedEpoch_;
    ahead_.clear();
    wanted.tag = nextTag_++;
    current_ = wanted;
    const Completion played = home_.engine().play({planner().partFor(wanted)});
    co_await played;
    // A failure is reported only to a run that is still current. A superseded run ignores it.
    if (played.failed() && ticket.current())
        throw Error(played.error());
}

void TrainerRun::feedAhead() {
    // appending_ and replacing_ stop a second feed from starting while the engine is still placing
    // parts.
    if (!planActive() || home_.paused() || appending_ || replacing_ || !current_)
        return;
    // Feeds from the end of the last segment handed over, or from the current segment when nothing
    // is ahead.
    const Segment& last = ahead_.empty() ? *current_ : ahead_.back();
    const auto heard = home_.engine().heardMicrosSince(last.tag);
    if (!heard)
        return; // not placed yet
    // lead is the part of the last segment still to be heard, in microseconds. The feed waits
    // while at least feedAheadMicros remain, unless a replan was requested.
    const qint64 lead = planner().microsOf(last) - *heard;
    if (lead >= feedAheadMicros && !replanAhead_)
        return;
    appendNext(runTicket(), lead);
}

Async TrainerRun::appendNext(RequestGuard::Ticket ticket, qint64 lead) {
    const Segment last = ahead_.empty() ? *current_ : ahead_.back();
    const TrainerSoundPlanner sounds = planner();
    std::vector<Segment> segments;
    Timeline parts;
    // Segments are taken one after another until the lead reaches feedAheadMicros or the plan has
    // nothing more to follow.
    for (auto next = sounds.after(last); next; next = sounds.after(*next)) {
        next->tag = nextTag_++;
        segments.push_back(*next);
        parts.push_back(sounds.partFor(*next));
        lead += sounds.microsOf(*next);
        if (lead >= feedAheadMicros)
            break;
    }
    // The replan request is consumed even when nothing follows.
    replanAhead_ = false;
    if (segments.empty())
        co_return;
    appending_ = true;
    // The epoch is captured, so a drop during the append (a stop, pause or restart) discards its
    // segments.
    const int epoch = feedEpoch_;
    const Completion placed = home_.engine().append(std::move(parts), last.tag);
    co_await placed;
    if (!ticket.ownerAlive())
        co_return;
    appending_ = false;
    if (!ticket.current() || epoch != feedEpoch_)
        co_return;
    if (placed.failed()) {
        // The step that needs it plays it itself when it comes.
        qCWarning(lcTrainer) << "Could not prepare the next part of the run:" << placed.error();
        co_return;
    }
    // Only now do the segments enter ahead_, so adopt takes a segment only after the engine has
    // placed it.
    ahead_.insert(ahead_.end(), segments.begin(), segments.end());
}

qint64 TrainerRun::heardIntoCurrentMicros() const {
    if (!current_)
        return 0;
    // A segment that is not yet placed counts as nothing heard.
    return home_.engine().heardMicrosSince(current_->tag).value_or(0);
}

qint64 TrainerRun::stagePlayedMs() const {
    if (!plan_)
        return 0;
    // Until the current sound is heard the stage stands where that sound begins: a sound
    // that ended (a count-in) never counts into the stage that follows it.
    const qint64 played = stepPlayedMs_ + heardIntoCurrentMicros() / 1000;
    // Example: a pause offset of 5000 ms plus 1200 ms heard since the resume gives 6200 ms. The
    // result is kept between the floor and the stage length.
    return std::clamp(played, playedFloorMs_, stageMs(step(stepIndex_)));
}

void TrainerRun::armStepTimer(qint64 lengthMs, std::function<void()> onEnd) {
    // Timed from what is heard of the current sound, so the state follows the sound and
    // rounding never accumulates from one step to the next.
    const qint64 delay = std::max<qint64>(lengthMs - heardIntoCurrentMicros() / 1000, 0);
    stepTimer_ = home_.services().scheduler.singleShot(Millis(delay), std::move(onEnd));
}

// --- the run ---------------------------------------------------------------------------

bool TrainerRun::runPlays(const RequestGuard::Ticket& ticket) const {
    return ticket.current() && planActive() && !home_.paused();
}

void TrainerRun::dropHandedAhead() {
    ++feedEpoch_; // a late append of the old plan is not taken
    ahead_.clear();
    appending_ = false;
}

bool TrainerRun::stillCurrent(const RequestGuard::Ticket& ticket, int index,
                              std::optional<Phase> resume) const {
    // resume is compared as well, so a count-in headed into one kind of resume cannot finish as
    // another.
    return ticket.current() && !home_.disposed() && planActive() && !home_.paused() &&
           stepIndex_ == index && resumePhase_ == resume;
}

void TrainerRun::startPractice() {
    startPracticeAsync();
}

Async TrainerRun::startPracticeAsync() {
    // Nothing starts over a running metronome or run, or while a pause or resume is under way.
    if (home_.disposed() || home_.running() || transportBusy_)
        co_return;
    // A pending sound restart from a settings change is dropped, since the run plays its own
    // sound.
    home_.cancelSoundRestart();
    const auto ticket = begin(buildPlan(home_.settings()));
    // completedStepsMs_ sums the planned lengths of the finished stages. tick subtracts it from
    // the total.
    completedStepsMs_ = 0;
    setRemaining(int(plan_->totalDuration().count() / 1000));
    qCDebug(lcTrainer) << "run of" << stageCount() << "stages started at"
                       << QDeadlineTimer::current().deadlineNSecs() / 1000 << "us";
    // The first stage starts at once, whatever the count-in setting.
    co_await playPracticeStep(0, ticket);
}

Async TrainerRun::playPracticeStep(int index, RequestGuard::Ticket ticket) {
    if (!runPlays(ticket))
        co_return;
    // A fresh stage counts from zero, so pause-point values from an earlier stage do not carry
    // over.
    stepPlayedMs_ = 0;
    playedFloorMs_ = 0;
    resumeMeasure_ = 0;
    setPosition(index, Phase::playing, std::nullopt);
    setBpm(step(index).bpm);
    setMeasures(step(index).measures, false);
    // The end callback checks only the ticket. onPracticeStepEnd itself checks the index and the
    // pause.
    const Completion started = startStep(planner().stage(index, 0, false), ticket, std::nullopt,
                                         stageMs(step(index)), [this, ticket, index] {
                                             if (ticket.current())
                                                 onPracticeStepEnd(index);
                                         });
    co_await started;
    if (started.failed())
        soundFailed(started.error(), ticket);
}

Async TrainerRun::startStep(Segment segment, RequestGuard::Ticket ticket,
                            std::optional<Phase> resume, qint64 lengthMs,
                            std::function<void()> onEnd) {
    // The index is taken before the await, so a step that has moved on meanwhile arms no timer.
    const int index = stepIndex_;
    const Completion started = adopt(segment, ticket);
    co_await started;
    if (started.failed())
        throw Error(started.error());
    // The timer and the feed are set up only while the run still stands on the same step and
    // resume phase.
    if (!stillCurrent(ticket, index, resume))
        co_return;
    armStepTimer(lengthMs, std::move(onEnd));
    feedAhead();
}

void TrainerRun::onPracticeStepEnd(int index) {
    if (!planActive() || home_.paused() || stepIndex_ != index)
        return;
    // The full planned length is added, whatever was heard, so the next stage's remaining time
    // starts from the plan.
    completedStepsMs_ += stageMs(step(index));
    const auto ticket = runTicket();
    // Example with three stages: the ends of stages 0 and 1 lead into stages 1 and 2, with a
    // count-in if one is enabled. The end of stage 2 either sustains or stops.
    if (index + 1 < stageCount()) {
        if (home_.countInEnabled())
            startCountIn(index + 1, ticket);
        else
            playPracticeStep(index + 1, ticket);
    } else if (home_.settings().practiceEndSustain) {
        enterSustain(ticket);
    } else {
        stopPractice();
    }
}

Async TrainerRun::startCountIn(int index, RequestGuard::Ticket ticket) {
    if (!runPlays(ticket))
        co_return;
    setPosition(index, Phase::countIn, std::nullopt);
    setBpm(step(index).bpm);
    // The measure count stays as it stood at the end of the previous stage.
    setMeasures(measuresLeft_, false);
    const Completion started =
        startStep(planner().countIn(index, Segment::Into::nextStage, 0), ticket, std::nullopt,
                  tempo::measureMillis(home_.beats(), step(index).bpm), [this, ticket, index] {
                      if (stillCurrent(ticket, index, std::nullopt))
                          playPracticeStep(index, ticket);
                  });
    co_await started;
    if (started.failed())
        soundFailed(started.error(), ticket);
}

Async TrainerRun::enterSustain(RequestGuard::Ticket ticket) {
    if (!ticket.current() || !planActive())
        co_return;
    setPosition(stepIndex_, Phase::sustain, std::nullopt);
    setBpm(lastBpm());
    // Sustain has no planned length, so the remaining time shows zero.
    setRemaining(0);
    setMeasures(measuresLeft_, false);
    const Completion started = startSustainAudio(ticket);
    co_await started;
    if (started.failed()) {
        soundFailed(started.error(), ticket);
        co_return;
    }
    // The done message appears only if the sustain is actually playing.
    if (!ticket.current() || home_.disposed() || home_.paused())
        co_return;
    showDoneDialog();
}

Async TrainerRun::startSustainAudio(RequestGuard::Ticket ticket) {
    if (!runPlays(ticket))
        co_return;
    const Completion started = adopt(planner().sustain(), ticket);
    co_await started;
    if (started.failed())
        throw Error(started.error());
}

void TrainerRun::showDoneDialog() {
    QVariantMap details;
    details[QStringLiteral("title")] = qtTrId("practiceDoneTitle") + QStringLiteral(" 🎯");
    details[QStringLiteral("body")] = qtTrId("practiceDoneSustainBody");
    details[QStringLiteral("enterCloses")] = false;
    home_.services().questions.ask({QStringLiteral("autoClose"), details, autoCloseDelay});
}

void TrainerRun::stopPractice() {
    if (!planActive())
        return;
    // Every position and feed field is reset before end(), which cancels the run's tickets and
    // sets the play mode to stopped.
    stepTimer_.reset();
    stepPlayedMs_ = 0;
    playedFloorMs_ = 0;
    resumeMeasure_ = 0;
    dropHandedAhead();
    current_.reset();
    replanAhead_ = false;
    completedStepsMs_ = 0;
    countInOnResume_ = false;
    setPosition(0, Phase::playing, std::nullopt);
    setMeasures(measuresLeft_, false);
    end();
    home_.cancelSoundRestart();
    setCountInShown(false);
    home_.engine().stop();
}

void TrainerRun::soundFailed(const QString& error, const RequestGuard::Ticket& ticket) {
    // The run stays where it is, paused, so that resume tries the sound again.
    qCWarning(lcTrainer) << "Trainer sound failed:" << error;
    // Only a current, playing run is paused. A stale failure, or one that arrives during a pause,
    // changes nothing.
    if (!ticket.current() || home_.disposed() || home_.paused())
        return;
    enterPause();
    home_.engine().stop();
}

// --- pause and resume -------------------------------------------------------------------

void TrainerRun::togglePause() {
    toggleAsync();
}

Completion TrainerRun::togglePauseAsync() {
    return toggleAsync();
}

void TrainerRun::enterPause() {
    home_.cancelSoundRestart();
    stepTimer_.reset();
    // In a stage, the pause point is taken at the measure that was sounding. Its offset becomes
    // both the played time and the floor, so the resumed stage continues from that measure.
    if (planActive() && phase_ == Phase::playing) {
        const PracticeStep& s = step(stepIndex_);
        const PracticePausePoint p =
            PracticePausePoint::atMeasure(s, soundingMeasure(s, stagePlayedMs()));
        resumeMeasure_ = p.measure(s);
        stepPlayedMs_ = p.offsetMs;
        playedFloorMs_ = p.offsetMs;
        setMeasures(p.measuresLeft, false);
    } else {
        // In a count-in or sustain, the position is kept as it is and only the measure count is
        // re-announced.
        setMeasures(measuresLeft_, false);
    }
    dropHandedAhead();
    current_.reset();
    replanAhead_ = false;
    setCountInShown(false);
    home_.setPlayMode(HomePageState::PlayMode::trainingPaused);
    emit bannerChanged();
}

Async TrainerRun::toggleAsync() {
    if (!home_.running() || !planActive() || transportBusy_ || home_.disposed())
        co_return;
    setTransportBusy(true);
    // transportBusy_ stays set across the awaits, so a second toggle, a tab change or a tuner
    // opening waits for this one.
    const ClearOnExit busy{home_.lifeTicket(), [this] { setTransportBusy(false); }};
    if (!home_.paused()) {
        enterPause();
        const Completion stopped = home_.engine().stop();
        co_await stopped;
        co_return;
    }
    // countInOnResume_ is a one-time request from the tabs and the tuner. It is consumed here even
    // when count-in is on anyway.
    const bool withCountIn = home_.countInEnabled() || countInOnResume_;
    countInOnResume_ = false;
    home_.setPlayMode(HomePageState::PlayMode::training);
    emit bannerChanged();
    const auto ticket = runTicket();
    const Completion resumed = resumePractice(withCountIn, ticket);
    co_await resumed;
    // After a failure, the engine is stopped and the run paused again, unless something else has
    // moved it on meanwhile.
    if (!resumed.failed() || !home_.lifeTicket().ownerAlive())
        co_return;
    qCWarning(lcTrainer).noquote() << "Resume playback failed: " + resumed.error() + "\n" +
                                          "(while resuming stage " +
                                          QString::number(stepIndex_ + 1) + ")";
    home_.engine().stop();
    if (!home_.disposed() && home_.running() && !home_.paused() && ticket.current())
        enterPause();
}

Async TrainerRun::resumePractice(bool withCountIn, RequestGuard::Ticket ticket) {
    if (!runPlays(ticket))
        co_return;
    Completion next;
    switch (phase_) {
    case Phase::playing:
    case Phase::sustain:
        next = withCountIn ? startPracticeResumeCountIn(phase_, ticket)
                           : continuePracticePhase(phase_, ticket);
        break;
    case Phase::countIn:
        // In a count-in resumed without a count-in, play goes on to what the count-in led into.
        // With a count-in, a new count-in heads toward the pending resume phase, or else toward
        // the next stage.
        if (!withCountIn)
            next = continuePracticePhase(Phase::countIn, ticket);
        else if (resumePhase_)
            next = startPracticeResumeCountIn(*resumePhase_, ticket);
        else
            next = startCountIn(stepIndex_, ticket);
        break;
    }
    co_await next;
    if (next.failed())
        throw Error(next.error());
}

Async TrainerRun::startPracticeResumeCountIn(Phase into, RequestGuard::Ticket ticket) {
    // A count-in never leads into another count-in.
    if (!runPlays(ticket) || into == Phase::countIn)
        co_return;
    const int index = stepIndex_;
    // The sustain counts in at the last tempo; a stage counts in at its own tempo.
    const int bpm = into == Phase::sustain ? lastBpm() : step(index).bpm;
    setPosition(index, Phase::countIn, into);
    setBpm(bpm);
    setMeasures(measuresLeft_, false);
    // Only a stage resumes partway, from the kept measure. The sustain begins from measure 0.
    const int fromMeasure = into == Phase::playing ? resumeMeasure_ : 0;
    const auto leadsInto =
        into == Phase::sustain ? Segment::Into::sustain : Segment::Into::resumedStage;
    const Completion started = startStep(
        planner().countIn(index, leadsInto, fromMeasure), ticket, into,
        tempo::measureMillis(home_.beats(), bpm),
        [this, ticket, index, into] { finishPracticeResumeCountIn(ticket, index, into); });
    co_await started;
    if (started.failed())
        throw Error(started.error());
}

void TrainerRun::finishPracticeResumeCountIn(const RequestGuard::Ticket& ticket, int index,
                                             Phase into) {
    if (!stillCurrent(ticket, index, into))
        return;
    setPosition(index, into, std::nullopt);
    continuePracticePhase(into, ticket);
}

Async TrainerRun::continuePracticePhase(Phase phase, RequestGuard::Ticket ticket) {
    if (!runPlays(ticket))
        co_return;
    Completion next;
    switch (phase) {
    case Phase::sustain:
        setBpm(lastBpm());
        next = startSustainAudio(ticket);
        break;
    case Phase::countIn: {
        // The pending resume phase is consumed. Without one, the count-in led into a fresh stage.
        const auto resume = std::exchange(resumePhase_, std::nullopt);
        if (!resume) {
            next = playPracticeStep(stepIndex_, ticket);
        } else {
            setPosition(stepIndex_, *resume, std::nullopt);
            next = continuePracticePhase(*resume, ticket);
        }
        break;
    }
    case Phase::playing:
        next = playPracticeRemainder(ticket);
        break;
    }
    co_await next;
    if (next.failed())
        throw Error(next.error());
}

Async TrainerRun::playPracticeRemainder(RequestGuard::Ticket ticket) {
    if (!runPlays(ticket))
        co_return;
    const int index = stepIndex_;
    // The measure the pause kept, not one read back from its rounded offset.
    const PracticePausePoint p = PracticePausePoint::atMeasure(step(index), resumeMeasure_);
    setBpm(step(index).bpm);
    setMeasures(p.measuresLeft, false);
    stepPlayedMs_ = p.offsetMs;
    playedFloorMs_ = p.offsetMs;
    const int fromMeasure = p.measure(step(index));
    // The timer runs only for the rest of the stage, not its full length.
    const Completion started = startStep(planner().stage(index, fromMeasure, false), ticket,
                                         std::nullopt, p.remainingMs, [this, ticket, index] {
                                             if (ticket.current())
                                                 onPracticeStepEnd(index);
                                         });
    co_await started;
    if (started.failed())
        throw Error(started.error());
}

// --- live sound changes -----------------------------------------------------------------

void TrainerRun::restartStageAudio() {
    restartStageAudioAsync(runTicket());
}

Async TrainerRun::restartStageAudioAsync(RequestGuard::Ticket ticket) {
    // Only a current run with a sound in place restarts. Otherwise the next step builds its sound
    // from the new settings through planner().
    if (!runPlays(ticket) || !current_)
        co_return;
    // What was handed ahead carries the old sound: it is planned again after the current
    // part, which the next feed replaces from its end on.
    dropHandedAhead();
    replanAhead_ = true;
    // The sustain is simply replaced, since it has no measures to keep aligned.
    if (phase_ == Phase::sustain) {
        const Completion started = adopt(planner().sustain(), ticket);
        co_await started;
        if (started.failed())
            soundFailed(started.error(), ticket);
        co_return;
    }
    // A count-in, or a stage whose own segment is not sounding yet, keeps its current sound; only
    // the parts after it are planned again.
    if (phase_ != Phase::playing || current_->kind != Segment::Kind::stage) {
        feedAhead();
        co_return;
    }
    // The new sound takes over at the next beat: the rest of the stage from the sounding
    // measure's bar line, laid on the old one measure for measure, so the pulse goes on
    // and the stage keeps its length.
    const int index = stepIndex_;
    const PracticeStep& s = step(index);
    const Segment was = *current_;
    // Never before the measure the current segment starts from: a stage resumed at measure 3 is
    // replaced from measure 3 or later.
    const int sounding = std::max(soundingMeasure(s, stagePlayedMs()), was.fromMeasure);
    // Nothing is handed ahead meanwhile: it would be laid after the old sound's end, which
    // the new one moves.
    replacing_ = true;
    const ClearOnExit replaced{home_.lifeTicket(), [this] { replacing_ = false; }};
    const TrainerSoundPlanner sounds = planner();
    Segment next = sounds.stage(index, sounding, true);
    next.tag = nextTag_++;
    const Completion placed =
        home_.engine().replaceAligned({sounds.partFor(next)}, was.tag, sounds.framesTo(was, sounding));
    co_await placed;
    if (placed.failed()) {
        soundFailed(placed.error(), ticket);
        co_return;
    }
    // A stop, pause, step change or another adoption during the replace leaves the newer state
    // alone.
    if (!stillCurrent(ticket, index, std::nullopt) || !current_ || current_->tag != was.tag)
        co_return;
    replacing_ = false;
    if (!home_.engine().heardMicrosSince(next.tag)) {
        // The stage's end was already on its way to the output: only what follows changes.
        replanAhead_ = true;
        feedAhead();
        co_return;
    }
    // Only now that the new sound is placed does the stage count from it.
    current_ = next;
    // Example: replacing from measure 3 with 2000 ms measures sets the played time to 6000 ms. The
    // timer then runs for the rest of the stage.
    stepPlayedMs_ = tempo::nearest(sounding * measureMs(s));
    playedFloorMs_ = 0;
    armStepTimer(stageMs(s) - stepPlayedMs_, [this, ticket, index] {
        if (ticket.current())
            onPracticeStepEnd(index);
    });
    replanAhead_ = true;
    feedAhead();
}

// --- per frame ---------------------------------------------------------------------------

void TrainerRun::tick() {
    if (!plan_)
        return;
    const PracticeStep& s = step(stepIndex_);
    // During a count-in or sustain, nothing of the stage counts as played.
    const qint64 played = phase_ == Phase::playing ? stagePlayedMs() : 0;
    const qint64 left = plan_->totalDuration().count() - completedStepsMs_ - played;
    // Rounded up, so 64001 ms left shows 65 s, and 0 appears only when nothing is left.
    setRemaining(int(std::max<qint64>((left + 999) / 1000, 0)));
    if (phase_ == Phase::playing) {
        const int measuresLeft = s.measures - soundingMeasure(s, played);
        // The last-measure flag is raised only when another stage follows, not on the plan's final
        // measure.
        setMeasures(measuresLeft, measuresLeft == 1 && stepIndex_ + 1 < stageCount());
    }
    feedAhead();
}

void TrainerRun::cancelTimers() {
    stepTimer_.reset();
    runs_.retire();
}

// --- state -------------------------------------------------------------------------------

RequestGuard::Ticket TrainerRun::begin(PracticePlan plan) {
    // Held as const, so the running plan is never changed in place; a new run replaces it.
    plan_ = std::make_shared<const PracticePlan>(std::move(plan));
    const auto ticket = runs_.begin();
    emit planChanged();
    emit positionChanged();
    // The play mode is set only if it is not training already.
    if (!home_.training())
        home_.setPlayMode(HomePageState::PlayMode::training);
    return ticket;
}

void TrainerRun::end() {
    // The tickets are cancelled before the plan check, so they are cancelled even when no plan is
    // held.
    runs_.cancel();
    if (!plan_)
        return;
    plan_.reset();
    emit planChanged();
    emit bannerChanged();
    home_.setPlayMode(HomePageState::PlayMode::stopped);
}

void TrainerRun::setPosition(int index, Phase phase, std::optional<Phase> resume) {
    const bool bannerWas = banner();
    const bool changed = stepIndex_ != index || phase_ != phase;
    stepIndex_ = index;
    phase_ = phase;
    resumePhase_ = resume;
    // The count-in indicator follows the phase on every call, even when the position itself does
    // not change.
    setCountInShown(planActive() && phase == Phase::countIn);
    if (changed) {
        // On the monotonic clock, as the frame log, to line frames up with the steps.
        qCDebug(lcTrainer) << "step" << index << "phase" << int(phase) << "at"
                           << QDeadlineTimer::current().deadlineNSecs() / 1000 << "us";
        emit positionChanged();
    }
    if (bannerWas != banner())
        emit bannerChanged();
}

void TrainerRun::setMeasures(int left, bool last) {
    // Emits only on a real change. last marks a stage's final measure when another stage follows.
    if (measuresLeft_ == left && lastMeasure_ == last)
        return;
    measuresLeft_ = left;
    lastMeasure_ = last;
    emit measuresChanged();
}

void TrainerRun::setRemaining(int seconds) {
    if (remainingSeconds_ == seconds)
        return;
    remainingSeconds_ = seconds;
    emit remainingSecondsChanged();
}

void TrainerRun::setTransportBusy(bool busy) {
    if (transportBusy_ == busy)
        return;
    transportBusy_ = busy;
    emit transportBusyChanged();
}

void TrainerRun::setCountInShown(bool shown) {
    if (countInShown_ == shown)
        return;
    countInShown_ = shown;
    emit countInShownChanged();
}

void TrainerRun::setBpm(int bpm) {
    // The run's tempo goes through the stored settings like any bpm change, so it emits bpmChanged
    // and schedules the debounced save.
    home_.updateSetting([bpm](HomeSettings& s) { s.bpm = bpm; });
}

} // namespace pv
