#include "transport.h"

#include "core/clock.h"
#include "home_page_state.h"
#include "music/tempo.h"

#include <QDeadlineTimer>
#include <cmath>

namespace pv {

MetronomeTransport::MetronomeTransport(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home, &HomePageState::playModeChanged, this, &MetronomeTransport::playShowsStopChanged);
}

bool MetronomeTransport::playShowsStop() const {
    return home_.metronomePlaying();
}

void MetronomeTransport::startMetronome() {
    startAsync();
}

Async MetronomeTransport::startAsync() {
    // A run, paused or playing (with its pause toggle), holds the transport.
    if (home_.running())
        co_return;
    const bool countIn = home_.takeCountInOnStart() || home_.countInEnabled();
    home_.setPlayMode(HomePageState::PlayMode::metronome);
    const Completion started = countIn ? startMetronomeCountIn() : restart();
    co_await started;
}

Completion MetronomeTransport::startMetronomeCountIn() {
    return countInAsync();
}

Async MetronomeTransport::countInAsync() {
    const auto ticket = countIn_.begin();
    setCountingIn(true);
    const int beatCount = home_.beats();
    const int bpm = home_.bpm();
    // The loop is queued right behind the count-in, so it follows to the sample whenever
    // the count-in timer fires; the timer only ends the count-in on the screen. Both render
    // off the UI thread; a measure that cannot be rendered leaves the count-in alone, and
    // fails again, reported, when the count-in timer asks for the loop.
    const Completion played = home_.engine().play({TimelinePart::countInLater(beatCount, bpm),
                                                   TimelinePart::loopLater(home_.measureSound())});
    co_await played;
    // Without a working audio output the count-in is silent, but the measure still passes
    // and the metronome moves on instead of staying in its count-in for good.
    // A stop or a newer start while the voice was being set up owns the transport now.
    if (!ticket.current() || home_.disposed() || !home_.metronomePlaying())
        co_return;
    // Timed from what is heard: the output's latency is still ahead of the count-in, so the
    // screen leaves the count-in when the loop's first downbeat is heard.
    const qint64 measureMs = tempo::measureMillis(beatCount, bpm);
    const qint64 heardMs = home_.engine().playPosition().micros / 1000;
    const qint64 leftMs = std::max<qint64>(measureMs - heardMs, 0);
    countInTimer_ = home_.services().scheduler.singleShot(Millis(leftMs), [this] {
        if (!home_.metronomePlaying())
            return;
        setCountingIn(false);
        restart();
    });
}

Completion MetronomeTransport::restart() {
    // A running plan owns the sound; its stages are re-planned by the trainer.
    if (!home_.metronomePlaying())
        return Completion::completed();
    countInTimer_.reset();
    setCountingIn(false);
    return home_.engine().start(home_.measureSound());
}

void MetronomeTransport::stopMetronome() {
    if (!home_.metronomePlaying())
        return;
    home_.cancelSoundRestart();
    countInTimer_.reset();
    countIn_.cancel();
    setCountingIn(false);
    home_.clearCountInOnStart();
    home_.setPlayMode(HomePageState::PlayMode::stopped);
    home_.engine().stop();
}

void MetronomeTransport::onPlayButton() {
    if (home_.transportLocked())
        return;
    if (playShowsStop())
        stopMetronome();
    else
        startMetronome();
}

void MetronomeTransport::setBpm(int value) {
    if (home_.settingsLocked())
        return;
    home_.applySettings(
        [&](HomeSettings& s) { s.bpm = std::clamp(value, limits::minBpm, limits::maxBpm); });
}

void MetronomeTransport::onTapTempo() {
    if (home_.settingsLocked())
        return;
    // Intervals between presses are all that count, so the monotonic clock serves: a
    // change of the system time between two taps cannot produce a nonsense tempo.
    const qint64 now = home_.services().clock.monotonicMicros();
    if (!tapTimes_.isEmpty() && now - tapTimes_.last() > tapResetMicros)
        tapTimes_.clear();
    tapTimes_.append(now);
    if (tapTimes_.size() < 2)
        return;
    while (tapTimes_.size() > maxTaps)
        tapTimes_.removeFirst();
    const qint64 spanMs = (tapTimes_.last() - tapTimes_.first()) / 1000;
    const double interval = double(spanMs) / double(tapTimes_.size() - 1);
    // Taps closer than a millisecond would divide by zero: they ask for the fastest tempo.
    const double tapped = interval > 0 ? 60000.0 / interval : double(limits::maxBpm);
    setBpm(int(tempo::nearest(std::clamp(tapped, double(limits::minBpm), double(limits::maxBpm)))));
}

void MetronomeTransport::cancelTimers() {
    countInTimer_.reset();
    countIn_.retire();
}

void MetronomeTransport::rest() {
    stillMicros_ = 0;
    setCurrentBeat(-1);
    setFlashLevel(0.0);
}

void MetronomeTransport::tick(const PlayPosition& position) {
    // Until the first sample is heard the display rests on the first beat.
    const double seconds = double(std::max<qint64>(position.micros, 0)) / 1'000'000.0;
    if (playSeconds_ != seconds) {
        playSeconds_ = seconds;
        emit playSecondsChanged();
    }
    // The sound heard may still be the one before a change of tempo or meter.
    const int tempo = position.bpm > 0 ? position.bpm : home_.bpm();
    const int beatCount = position.beats > 0 ? position.beats : home_.beats();
    const double b = seconds * tempo / 60.0;
    const double whole = std::floor(b);
    const int beatIndex = int(((qint64(whole) % beatCount) + beatCount) % beatCount);
    setCurrentBeat(beatIndex);

    const double within = b - whole;
    const bool countInPhase = countingIn_;
    if (countInPhase) {
        const bool blinkOn = within < 0.5;
        if (blinkOn != countInBlinkOn_) {
            countInBlinkOn_ = blinkOn;
            emit countInBlinkOnChanged();
        }
    }
    if (!home_.flashEnabled() || countInPhase) {
        setFlashLevel(0.0);
    } else {
        const double t = within * (60.0 / tempo);
        const double base = beatIndex == 0 ? 1.0 : (home_.flashAccentOnly() ? 0.0 : 0.6);
        setFlashLevel(base == 0.0 || t >= flashDecaySeconds ? 0.0
                                                            : base * (1 - t / flashDecaySeconds));
    }
    const bool moving = countInPhase || flashLevel_ != 0.0 || position.micros <= 0;
    stillMicros_ = moving ? 0 : qint64((1.0 - within) * 60'000'000.0 / tempo);
}

void MetronomeTransport::setCountingIn(bool countingIn) {
    if (countingIn_ == countingIn)
        return;
    countingIn_ = countingIn;
    emit countingInChanged();
}

void MetronomeTransport::setCurrentBeat(int beat) {
    if (currentBeat_ == beat)
        return;
    // Lets a recording of the output be lined up with what the dial showed, on the
    // system's monotonic clock that a recorder outside the program shares.
    qCDebug(lcAudio) << "beat" << beat << "shown at"
                     << QDeadlineTimer::current().deadlineNSecs() / 1000 << "us";
    currentBeat_ = beat;
    emit currentBeatChanged();
}

void MetronomeTransport::setFlashLevel(double level) {
    if (flashLevel_ == level)
        return;
    flashLevel_ = level;
    emit flashLevelChanged();
}

} // namespace pv
