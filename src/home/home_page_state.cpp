#include "home_page_state.h"

#include "settings/key_value_store.h"

namespace pv {

HomePageState::HomePageState(const HomeServices& services, QObject* parent)
    : QObject(parent), services_(services),
      engine_(services.audio, services.clock, services.scheduler), ticker_(services.ticker) {}

HomePageState::~HomePageState() {
    if (!disposed_)
        dispose();
}

void HomePageState::initState() {
    engine_.init();
    // The ticker runs on every frame while sound plays and rests otherwise; resting is
    // safe because the idle display (no beat, no flash) is set when playback stops.
    ticker_.setCallback([this] { onTick(); });
    updateTicker();
    loadSettings();
    services_.window.addListener(this);
    services_.window.setPreventClose(true);
}

void HomePageState::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    *alive_ = false;
    services_.wakeLock.setEnabled(false);
    services_.window.removeListener(this);
    for (TimerHandle* timer : {&voiceRestartTimer_, &stepTimer_, &countInTimer_, &saveTimer_,
                               &clockTimer_, &chipBounceTimer_})
        timer->reset();
    ticker_.setActive(false);
    ticker_.setCallback({});
    engine_.dispose();
}

void HomePageState::setRunning(bool running, bool paused) {
    if (running_ == running && paused_ == paused)
        return;
    running_ = running;
    paused_ = paused;
    updateTicker();
    emit transportChanged();
}

void HomePageState::setCountingIn(bool countingIn) {
    if (countingIn_ == countingIn)
        return;
    countingIn_ = countingIn;
    emit transportChanged();
}

void HomePageState::setCurrentBeat(int beat) {
    if (currentBeat_ == beat)
        return;
    currentBeat_ = beat;
    emit currentBeatChanged();
}

void HomePageState::setFlashLevel(double level) {
    if (flashLevel_ == level)
        return;
    flashLevel_ = level;
    emit flashLevelChanged();
}

void HomePageState::updateTicker() {
    const bool active = !disposed_ && running_ && !paused_;
    if (!active) {
        // What the next frame would show with nothing playing.
        setCurrentBeat(-1);
        setFlashLevel(0.0);
    }
    ticker_.setActive(active);
}

MeasureSound HomePageState::measureSound() const {
    const HomeSettings& s = settings_;
    MeasureSound sound;
    sound.accentTimbre = s.soundAccent;
    sound.levels = s.beatLevels;
    sound.beats = pv::beats(s.timeSignature);
    sound.bpm = s.bpm;
    sound.pulses = pulses(s.subdivision);
    sound.accentVolume = s.volAccent;
    sound.normalVolume = s.volNormal;
    sound.subVolume = s.volSub;
    sound.swing = s.swingEnabled ? s.swing : 0.5;
    sound.normalTimbre = s.soundNormal;
    sound.subTimbre = s.soundSub;
    return sound;
}

} // namespace pv
