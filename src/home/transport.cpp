// Metronome transport: start, count-in, restart, stop, tempo and tap tempo, and the
// per-frame step that turns the engine's play position into beat, blink and flash.
#include "home_page_state.h"

#include <cmath>

namespace pv {

void HomePageState::startMetronome() {
    startMetronomeAsync();
}

Async HomePageState::startMetronomeAsync() {
    if (running_ || transportBusy_)
        co_return;
    const bool countIn = settings_.countInEnabled || countInOnStart_;
    countInOnStart_ = false;
    setRunning(true, false);
    syncWakelock();
    if (countIn)
        co_await startMetronomeCountIn();
    else
        co_await restart();
}

Completion HomePageState::startMetronomeCountIn() {
    return countInAsync();
}

Async HomePageState::countInAsync() {
    auto alive = alive_;
    const int start = ++countInGeneration_;
    setCountingIn(true);
    const int beatCount = beats();
    const int tempo = bpm();
    co_await engine_.playOnce(ClickSynth::buildCountInWav(beatCount, tempo));
    // The loop follows one measure after the count-in voice started. Without a working
    // audio output the count-in is silent, but the measure still passes and the
    // metronome moves on instead of staying in its count-in for good.
    // A stop or a newer start while the voice was being set up owns the transport now.
    if (!*alive || start != countInGeneration_ || !running_ || paused_ || planActive())
        co_return;
    const qint64 measureMs = ClickSynth::nearest(double(beatCount) * 60000.0 / tempo);
    countInTimer_ = services_.scheduler.singleShot(Millis(measureMs), [this] {
        if (!running_ || paused_ || planActive())
            return;
        setCountingIn(false);
        restart();
    });
}

Completion HomePageState::restart() {
    if (!running_ || paused_)
        return Completion::completed();
    countInTimer_.reset();
    setCountingIn(false);
    return engine_.start(measureSound());
}

void HomePageState::stopMetronome() {
    if (!running_ || planActive())
        return;
    voiceRestartTimer_.reset();
    countInTimer_.reset();
    ++countInGeneration_;
    setCountingIn(false);
    countInOnResume_ = false;
    countInOnStart_ = false;
    setRunning(false, false);
    syncWakelock();
    engine_.stop();
}

void HomePageState::onPlayButton() {
    if (transportBusy_ || tabChangeBusy_)
        return;
    if (playShowsStop())
        stopMetronome();
    else
        startMetronome();
}

void HomePageState::setBpm(int value) {
    if (planActive())
        return;
    applySettings(
        [&](HomeSettings& s) { s.bpm = std::clamp(value, limits::minBpm, limits::maxBpm); });
}

void HomePageState::scheduleVoiceRestart() {
    if (!running_ || paused_)
        return;
    voiceRestartTimer_ = services_.scheduler.singleShot(voiceRestartDelay, [this] { restart(); });
}

void HomePageState::onTapTempo() {
    if (planActive())
        return;
    // Intervals between presses are all that count, so the monotonic clock serves: a
    // change of the system time between two taps cannot produce a nonsense tempo.
    const qint64 now = services_.clock.monotonicMicros();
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
    const double tempo = interval > 0 ? 60000.0 / interval : double(limits::maxBpm);
    setBpm(int(
        ClickSynth::nearest(std::clamp(tempo, double(limits::minBpm), double(limits::maxBpm)))));
}

void HomePageState::onTick() {
    if (!running_ || paused_) {
        setCurrentBeat(-1);
        setFlashLevel(0.0);
        return;
    }
    const qint64 micros = engine_.playClock().elapsedMicros();
    const double seconds = double(micros) / 1'000'000.0;
    if (playSeconds_ != seconds) {
        playSeconds_ = seconds;
        emit playSecondsChanged();
    }
    const int tempo = bpm();
    const double b = seconds * tempo / 60.0;
    const double whole = std::floor(b);
    const int beatCount = beats();
    const int beatIndex = int(((qint64(whole) % beatCount) + beatCount) % beatCount);
    setCurrentBeat(beatIndex);

    const double within = b - whole;
    const bool countInPhase = countingIn_ || (plan_ && phase_ == PracticePhase::countIn);
    if (countInPhase) {
        const bool blinkOn = within < 0.5;
        if (blinkOn != countInBlinkOn_) {
            countInBlinkOn_ = blinkOn;
            emit countInBlinkOnChanged();
        }
    }
    if (!settings_.flashEnabled || countInPhase) {
        setFlashLevel(0.0);
        return;
    }
    const double t = within * (60.0 / tempo);
    const double base = beatIndex == 0 ? 1.0 : (settings_.flashAccentOnly ? 0.0 : 0.6);
    setFlashLevel(base == 0.0 || t >= flashDecaySeconds ? 0.0 : base * (1 - t / flashDecaySeconds));
}

} // namespace pv
