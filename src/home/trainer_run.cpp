#include "trainer_run.h"

#include "audio/click_synth.h"
#include "home_page_state.h"
#include "transport.h"
#include "user_questions.h"
#include "window_modes.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcTrainer, "pulvano.trainer", QtWarningMsg)

namespace pv {

PracticePlan buildPlan(const HomeSettings& s) {
    return PracticePlan::generate(int(ClickSynth::nearest(s.practiceRange.start)),
                                  int(ClickSynth::nearest(s.practiceRange.end)),
                                  std::chrono::minutes(s.practiceMinutes), s.smoothness,
                                  pv::beats(s.timeSignature));
}

namespace {

qint64 stageMs(const PracticeStep& step) {
    return step.duration.count();
}

double measureMs(const PracticeStep& step) {
    return double(stageMs(step)) / step.measures;
}

// The measure sounding `playedMs` into the stage. Measure starts are kept in whole
// milliseconds, up to half of one before the true bar line: read back, they name their own
// measure, not the one before.
int soundingMeasure(const PracticeStep& step, qint64 playedMs) {
    return std::clamp(int(std::floor((double(playedMs) + 0.5) / measureMs(step))), 0,
                      step.measures - 1);
}

// One count-in measure at `bpm`, in whole milliseconds: the length its timer runs.
qint64 countInMs(int beats, int bpm) {
    return ClickSynth::nearest(double(beats) * 60000.0 / bpm);
}

qint64 framesToMicros(qint64 frames) {
    return frames * 1'000'000 / ClickSynth::sampleRate;
}

// Clears the toggle's busy flag however the toggle ends, unless the screen went away.

} // namespace

TrainerRun::TrainerRun(HomePageState& home) : QObject(&home), home_(home) {}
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
    const int total = planSeconds();
    return total == 0 ? 0.0 : std::clamp(1.0 - double(remainingSeconds_) / total, 0.0, 1.0);
}
bool TrainerRun::banner() const {
    return planActive() && phase_ == Phase::countIn && !home_.paused();
}

// --- the sound -------------------------------------------------------------------------

MeasureSound TrainerRun::soundAt(int bpm) const {
    MeasureSound sound = home_.measureSound();
    sound.bpm = bpm;
    return sound;
}

TrainerRun::Segment TrainerRun::stageSegment(int index, int fromMeasure,
                                             bool wholeStageRule) const {
    const PracticeStep& s = step(index);
    Segment segment;
    segment.kind = Segment::Kind::stage;
    segment.step = index;
    segment.fromMeasure = fromMeasure;
    // A stage, or the rest of one, longer than two minutes loops a single measure.
    const qint64 offset = ClickSynth::nearest(fromMeasure * measureMs(s));
    const qint64 lengthMs = wholeStageRule ? stageMs(s) : stageMs(s) - offset;
    segment.loopsMeasure = lengthMs / 1000 > longestRenderedSeconds;
    segment.offsetMs = offset;
    return segment;
}

TrainerRun::Segment TrainerRun::countInSegment(int index, std::optional<Phase> resumeInto,
                                               int fromMeasure) const {
    Segment segment;
    segment.kind = Segment::Kind::countIn;
    segment.step = index;
    segment.fromMeasure = fromMeasure;
    segment.resumeInto = resumeInto;
    return segment;
}

TrainerRun::Segment TrainerRun::sustainSegment() const {
    Segment segment;
    segment.kind = Segment::Kind::sustain;
    segment.step = int(plan_->steps().size()) - 1;
    return segment;
}

int TrainerRun::segmentBpm(const Segment& segment) const {
    if (segment.kind == Segment::Kind::sustain ||
        (segment.kind == Segment::Kind::countIn && segment.resumeInto == Phase::sustain))
        return lastBpm();
    return step(segment.step).bpm;
}

qint64 TrainerRun::segmentMicros(const Segment& segment) const {
    const int beatCount = home_.beats();
    const int bpm = segmentBpm(segment);
    switch (segment.kind) {
    case Segment::Kind::countIn:
        return countInMs(beatCount, bpm) * 1000;
    case Segment::Kind::stage:
        return framesToMicros(qint64(step(segment.step).measures - segment.fromMeasure) *
                              ClickSynth::samplesPerMeasure(beatCount, bpm));
    case Segment::Kind::sustain:
        break;
    }
    return std::numeric_limits<qint64>::max() / 4;
}

TimelinePart TrainerRun::partFor(const Segment& segment) const {
    const MeasureSound sound = soundAt(segmentBpm(segment));
    TimelinePart part;
    switch (segment.kind) {
    case Segment::Kind::countIn:
        part = TimelinePart::countInLater(sound.beats, sound.bpm);
        break;
    case Segment::Kind::sustain:
        part = TimelinePart::loopLater(sound);
        break;
    case Segment::Kind::stage: {
        const int measures = step(segment.step).measures - segment.fromMeasure;
        if (segment.loopsMeasure) {
            part = TimelinePart::loopLater(sound);
            part.repeats = measures;
        } else {
            part = TimelinePart::loopLater(sound);
            part.repeats = 1;
            part.render = [sound, measures] { return ClickSynth::buildStepWav(sound, measures); };
        }
        break;
    }
    }
    part.tag = segment.tag;
    return part;
}

std::optional<TrainerRun::Segment> TrainerRun::segmentAfter(const Segment& segment) const {
    const int stages = stageCount();
    switch (segment.kind) {
    case Segment::Kind::countIn:
        if (segment.resumeInto == Phase::sustain)
            return sustainSegment();
        return stageSegment(segment.step, segment.fromMeasure, false);
    case Segment::Kind::stage:
        if (segment.step + 1 < stages) {
            if (home_.countInEnabled())
                return countInSegment(segment.step + 1, std::nullopt, 0);
            return stageSegment(segment.step + 1, 0, false);
        }
        if (home_.settings().practiceEndSustain)
            return sustainSegment();
        return std::nullopt;
    case Segment::Kind::sustain:
        break;
    }
    return std::nullopt;
}

bool TrainerRun::Segment::sameSound(const Segment& other) const {
    return kind == other.kind && step == other.step && fromMeasure == other.fromMeasure &&
           resumeInto == other.resumeInto && loopsMeasure == other.loopsMeasure;
}

Async TrainerRun::adopt(Segment wanted, RequestGuard::Ticket ticket) {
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
    const Completion played = home_.engine().play({partFor(wanted)});
    co_await played;
    if (played.failed() && ticket.current())
        throw Error(played.error());
}

void TrainerRun::feedAhead() {
    if (!planActive() || home_.paused() || appending_ || replacing_ || !current_)
        return;
    const Segment& last = ahead_.empty() ? *current_ : ahead_.back();
    const auto heard = home_.engine().heardMicrosSince(last.tag);
    if (!heard)
        return; // not placed yet
    const qint64 lead = segmentMicros(last) - *heard;
    if (lead >= feedAheadMicros && !replanAhead_)
        return;
    appendNext(runTicket(), lead);
}

Async TrainerRun::appendNext(RequestGuard::Ticket ticket, qint64 lead) {
    const Segment last = ahead_.empty() ? *current_ : ahead_.back();
    std::vector<Segment> segments;
    Timeline parts;
    for (auto next = segmentAfter(last); next; next = segmentAfter(*next)) {
        next->tag = nextTag_++;
        segments.push_back(*next);
        parts.push_back(partFor(*next));
        lead += segmentMicros(*next);
        if (lead >= feedAheadMicros)
            break;
    }
    replanAhead_ = false;
    if (segments.empty())
        co_return;
    appending_ = true;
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
    ahead_.insert(ahead_.end(), segments.begin(), segments.end());
}

qint64 TrainerRun::heardIntoCurrentMicros() const {
    if (!current_)
        return 0;
    return home_.engine().heardMicrosSince(current_->tag).value_or(0);
}

qint64 TrainerRun::stagePlayedMs() const {
    if (!plan_)
        return 0;
    // Until the current sound is heard the stage stands where that sound begins: a sound
    // that ended (a count-in) never counts into the stage that follows it.
    const qint64 played = stepPlayedMs_ + heardIntoCurrentMicros() / 1000;
    return std::clamp(played, playedFloorMs_, stageMs(step(stepIndex_)));
}

void TrainerRun::armStepTimer(qint64 lengthMs, std::function<void()> onEnd) {
    // Timed from what is heard of the current sound, so the state follows the sound and
    // rounding never accumulates from one step to the next.
    const qint64 delay = std::max<qint64>(lengthMs - heardIntoCurrentMicros() / 1000, 0);
    stepTimer_ = home_.services().scheduler.singleShot(Millis(delay), std::move(onEnd));
}

// --- the run ---------------------------------------------------------------------------

bool TrainerRun::stillCurrent(const RequestGuard::Ticket& ticket, int index,
                              std::optional<Phase> resume) const {
    return ticket.current() && !home_.disposed() && planActive() && !home_.paused() &&
           stepIndex_ == index && resumePhase_ == resume;
}

void TrainerRun::startPractice() {
    startPracticeAsync();
}

Async TrainerRun::startPracticeAsync() {
    if (home_.disposed() || home_.running() || transportBusy_)
        co_return;
    home_.transport()->cancelVoiceRestart();
    const auto ticket = begin(buildPlan(home_.settings()));
    completedStepsMs_ = 0;
    home_.setRunning(true, false);
    setRemaining(int(plan_->totalDuration().count() / 1000));
    home_.windowModes()->syncWakelock();
    qCDebug(lcTrainer) << "run of" << stageCount() << "stages started at"
                       << QDeadlineTimer::current().deadlineNSecs() / 1000 << "us";
    // The first stage starts at once, whatever the count-in setting.
    co_await playPracticeStep(0, ticket);
}

Async TrainerRun::playPracticeStep(int index, RequestGuard::Ticket ticket) {
    if (!ticket.current() || !planActive() || home_.paused())
        co_return;
    stepPlayedMs_ = 0;
    playedFloorMs_ = 0;
    resumeMeasure_ = 0;
    setPosition(index, Phase::playing, std::nullopt);
    setBpm(step(index).bpm);
    setMeasures(step(index).measures, false);
    const Completion started = startStep(stageSegment(index, 0, false), ticket, std::nullopt,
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
    const int index = stepIndex_;
    const Completion started = adopt(segment, ticket);
    co_await started;
    if (started.failed())
        throw Error(started.error());
    if (!stillCurrent(ticket, index, resume))
        co_return;
    armStepTimer(lengthMs, std::move(onEnd));
    feedAhead();
}

void TrainerRun::onPracticeStepEnd(int index) {
    if (!planActive() || home_.paused() || stepIndex_ != index)
        return;
    completedStepsMs_ += stageMs(step(index));
    const auto ticket = runTicket();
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
    if (!ticket.current() || !planActive() || home_.paused())
        co_return;
    setPosition(index, Phase::countIn, std::nullopt);
    setBpm(step(index).bpm);
    setMeasures(measuresLeft_, false);
    const Completion started =
        startStep(countInSegment(index, std::nullopt, 0), ticket, std::nullopt,
                  countInMs(home_.beats(), step(index).bpm), [this, ticket, index] {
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
    setRemaining(0);
    setMeasures(measuresLeft_, false);
    const Completion started = startSustainAudio(ticket);
    co_await started;
    if (started.failed()) {
        soundFailed(started.error(), ticket);
        co_return;
    }
    if (!ticket.current() || home_.disposed() || home_.paused())
        co_return;
    showDoneDialog();
}

Async TrainerRun::startSustainAudio(RequestGuard::Ticket ticket) {
    if (!ticket.current() || !planActive() || home_.paused())
        co_return;
    const Completion started = adopt(sustainSegment(), ticket);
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
    stepTimer_.reset();
    stepPlayedMs_ = 0;
    playedFloorMs_ = 0;
    resumeMeasure_ = 0;
    ++feedEpoch_;
    ahead_.clear();
    current_.reset();
    appending_ = false;
    replanAhead_ = false;
    completedStepsMs_ = 0;
    countInOnResume_ = false;
    setPosition(0, Phase::playing, std::nullopt);
    setMeasures(measuresLeft_, false);
    end();
    home_.transport()->cancelVoiceRestart();
    home_.transport()->setCountingIn(false);
    home_.setRunning(false, false);
    home_.windowModes()->syncWakelock();
    home_.engine().stop();
}

void TrainerRun::soundFailed(const QString& error, const RequestGuard::Ticket& ticket) {
    // The run stays where it is, paused, so that resume tries the sound again.
    qCWarning(lcTrainer) << "Trainer sound failed:" << error;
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
    home_.transport()->cancelVoiceRestart();
    stepTimer_.reset();
    if (planActive() && phase_ == Phase::playing) {
        const PracticeStep& s = step(stepIndex_);
        const PracticePausePoint p =
            PracticePausePoint::atMeasure(s, soundingMeasure(s, stagePlayedMs()));
        resumeMeasure_ = p.measure(s);
        stepPlayedMs_ = p.offsetMs;
        playedFloorMs_ = p.offsetMs;
        setMeasures(p.measuresLeft, false);
    } else {
        setMeasures(measuresLeft_, false);
    }
    ++feedEpoch_;
    ahead_.clear();
    current_.reset();
    appending_ = false;
    replanAhead_ = false;
    home_.transport()->setCountingIn(false);
    home_.setRunning(true, true);
    emit bannerChanged();
    home_.windowModes()->syncWakelock();
}

Async TrainerRun::toggleAsync() {
    if (!home_.running() || !planActive() || transportBusy_ || home_.disposed())
        co_return;
    setTransportBusy(true);
    const ClearOnExit busy{home_.lifeTicket(), [this] { setTransportBusy(false); }};
    if (!home_.paused()) {
        enterPause();
        const Completion stopped = home_.engine().stop();
        co_await stopped;
        co_return;
    }
    const bool withCountIn = home_.countInEnabled() || countInOnResume_;
    countInOnResume_ = false;
    home_.setRunning(true, false);
    emit bannerChanged();
    home_.windowModes()->syncWakelock();
    const auto ticket = runTicket();
    const Completion resumed = resumePractice(withCountIn, ticket);
    co_await resumed;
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
    if (!ticket.current() || !planActive() || home_.paused())
        co_return;
    Completion next;
    switch (phase_) {
    case Phase::playing:
    case Phase::sustain:
        next = withCountIn ? startPracticeResumeCountIn(phase_, ticket)
                           : continuePracticePhase(phase_, ticket);
        break;
    case Phase::countIn:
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
    if (!ticket.current() || !planActive() || home_.paused() || into == Phase::countIn)
        co_return;
    const int index = stepIndex_;
    const int tempo = into == Phase::sustain ? lastBpm() : step(index).bpm;
    setPosition(index, Phase::countIn, into);
    setBpm(tempo);
    setMeasures(measuresLeft_, false);
    const int fromMeasure = into == Phase::playing ? resumeMeasure_ : 0;
    const Completion started = startStep(
        countInSegment(index, into, fromMeasure), ticket, into, countInMs(home_.beats(), tempo),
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
    if (!ticket.current() || !planActive() || home_.paused())
        co_return;
    Completion next;
    switch (phase) {
    case Phase::sustain:
        setBpm(lastBpm());
        next = startSustainAudio(ticket);
        break;
    case Phase::countIn: {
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
    if (!ticket.current() || !planActive() || home_.paused())
        co_return;
    const int index = stepIndex_;
    // The measure the pause kept, not one read back from its rounded offset.
    const PracticePausePoint p = PracticePausePoint::atMeasure(step(index), resumeMeasure_);
    setBpm(step(index).bpm);
    setMeasures(p.measuresLeft, false);
    stepPlayedMs_ = p.offsetMs;
    playedFloorMs_ = p.offsetMs;
    const int fromMeasure = p.measure(step(index));
    const Completion started = startStep(stageSegment(index, fromMeasure, false), ticket,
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
    if (!ticket.current() || !planActive() || home_.paused() || !current_)
        co_return;
    // What was handed ahead carries the old sound: it is planned again after the current
    // part, which the next feed replaces from its end on.
    ++feedEpoch_;
    ahead_.clear();
    appending_ = false;
    replanAhead_ = true;
    if (phase_ == Phase::sustain) {
        const Completion started = adopt(sustainSegment(), ticket);
        co_await started;
        if (started.failed())
            soundFailed(started.error(), ticket);
        co_return;
    }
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
    const int sounding = std::max(soundingMeasure(s, stagePlayedMs()), was.fromMeasure);
    // Nothing is handed ahead meanwhile: it would be laid after the old sound's end, which
    // the new one moves.
    replacing_ = true;
    const ClearOnExit replaced{home_.lifeTicket(), [this] { replacing_ = false; }};
    Segment next = stageSegment(index, sounding, true);
    next.tag = nextTag_++;
    const qint64 offsetFrames =
        qint64(sounding - was.fromMeasure) * ClickSynth::samplesPerMeasure(home_.beats(), s.bpm);
    const Completion placed = home_.engine().replaceAligned({partFor(next)}, was.tag, offsetFrames);
    co_await placed;
    if (placed.failed()) {
        soundFailed(placed.error(), ticket);
        co_return;
    }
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
    stepPlayedMs_ = ClickSynth::nearest(sounding * measureMs(s));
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
    const qint64 played = phase_ == Phase::playing ? stagePlayedMs() : 0;
    const qint64 left = plan_->totalDuration().count() - completedStepsMs_ - played;
    setRemaining(int(std::max<qint64>((left + 999) / 1000, 0)));
    if (phase_ == Phase::playing) {
        const int measuresLeft = s.measures - soundingMeasure(s, played);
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
    const bool wasActive = planActive();
    plan_ = std::make_shared<const PracticePlan>(std::move(plan));
    const auto ticket = runs_.begin();
    if (!wasActive)
        emit planActiveChanged();
    emit planChanged();
    emit positionChanged();
    return ticket;
}

void TrainerRun::end() {
    runs_.cancel();
    if (!plan_)
        return;
    plan_.reset();
    emit planActiveChanged();
    emit planChanged();
    emit bannerChanged();
}

void TrainerRun::setPosition(int index, Phase phase, std::optional<Phase> resume) {
    const bool bannerWas = banner();
    const bool changed = stepIndex_ != index || phase_ != phase;
    stepIndex_ = index;
    phase_ = phase;
    resumePhase_ = resume;
    home_.transport()->setCountingIn(planActive() && phase == Phase::countIn);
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

void TrainerRun::setBpm(int bpm) {
    home_.updateSetting([bpm](HomeSettings& s) { s.bpm = bpm; });
}

} // namespace pv
