#include "home_page_state.h"

#include "core/frame_ticker.h"
#include "editors.h"
#include "help_page.h"
#include "mini_window.h"
#include "options_drawer.h"
#include "practice_session.h"
#include "practice_setup.h"
#include "tabs.h"
#include "trainer_run.h"
#include "transport.h"
#include "tuner/tuner_page.h"
#include "window_modes.h"

namespace pv {

HomePageState::HomePageState(const HomeServices& services, QObject* parent)
    : QObject(parent), services_(services),
      engine_(services.audio, services.clock, services.scheduler),
      transport_(new MetronomeTransport(*this)), trainer_(new TrainerRun(*this)),
      tabs_(new HomeTabs(*this)), windowModes_(new WindowModes(*this)),
      editors_(new Editors(*this)), practiceSetup_(new PracticeSetup(*this)),
      session_(new PracticeSession(*this)), drawer_(new OptionsDrawerState(*this)),
      help_(new HelpPageState(*this)) {
    windowModes_->mini()->followParts();
    // The tuner page is not shown while the window is the mini window; it listens only when shown.
    const auto showTuner = [this] {
        if (TunerPageState* page = tabs_->tunerPage())
            page->setPageShown(!windowModes_->miniMode());
    };
    connect(tabs_, &HomeTabs::tunerPageChanged, this, showTuner);
    connect(windowModes_, &WindowModes::miniModeChanged, this, showTuner);
}

HomePageState::~HomePageState() {
    if (!disposed())
        dispose();
}

void HomePageState::initState() {
    engine_.init().then([this, ticket = lifeTicket()](const Completion& done) {
        if (done.failed() && ticket.ownerAlive())
            emit soundOutputMissingChanged();
    });
    // The ticker runs on every frame while sound plays and rests otherwise; resting is
    // safe because the idle display (no beat, no flash) is set when playback stops.
    services_.ticker.setCallback([this] { onTick(); });
    updateTicker();
    loadSettings();
    windowModes_->attach();
}

void HomePageState::dispose() {
    if (disposed())
        return;
    life_.retire();
    tabs_->closeTunerForGood();
    windowModes_->detach();
    transport_->cancelTimers();
    trainer_->cancelTimers();
    session_->cancelTimers();
    saveTimer_.reset();
    services_.ticker.setActive(false);
    services_.ticker.setCallback({});
    engine_.dispose();
}

void HomePageState::setRunning(bool running, bool paused) {
    if (running_ == running && paused_ == paused)
        return;
    running_ = running;
    paused_ = paused;
    updateTicker();
    emit runningChanged();
}

void HomePageState::updateTicker() {
    const bool active = !disposed() && playing();
    if (!active)
        transport_->rest(); // what the next frame would show with nothing playing
    services_.ticker.setActive(active);
}

void HomePageState::onTick() {
    if (!playing()) {
        transport_->rest();
        return;
    }
    transport_->tick(engine_.playPosition());
    trainer_->tick();
    if (timeShownEveryFrame_ || trainer_->planActive())
        return;
    // Back two frames before the next beat, so it still lights on the first frame after it
    // is heard when the heard position runs a little behind; a shorter rest is not worth it.
    constexpr qint64 frameMicros = 16'667;
    const qint64 still = transport_->stillMicros();
    if (still > 4 * frameMicros)
        services_.ticker.skipFor(std::chrono::microseconds(still - 2 * frameMicros));
}

void HomePageState::stopAllPlayback() {
    if (trainer_->planActive())
        trainer_->stopPractice();
    else
        transport_->stopMetronome();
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

void HomePageState::recordActivity() {
    session_->touch();
}

void HomePageState::togglePlayback() {
    if (trainer_->transportBusy() || tabs_->tabChangeBusy())
        return;
    if (running_ && trainer_->planActive())
        trainer_->togglePause();
    else if (running_)
        transport_->stopMetronome();
    else if (windowModes_->keyTab() == HomeTabs::trainerTab)
        trainer_->startPractice();
    else
        transport_->startMetronome();
}

bool HomePageState::handleKey(int key, int modifiers) {
    // Num Lock only sets the keypad flag, which is no modifier here.
    constexpr int held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (modifiers & held)
        return false;
    switch (key) {
    case Qt::Key_Space:
        recordActivity();
        togglePlayback();
        return true;
    case Qt::Key_Escape:
        recordActivity();
        // An open quick menu is cancelled first, the most recently opened one.
        if (const QString menu = editors_->newestQuickMenu(); !menu.isEmpty())
            editors_->cancelTransaction(menu);
        else if (running_)
            stopAllPlayback();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        recordActivity();
        if (windowModes_->keyTab() == HomeTabs::metronomeTab)
            transport_->setBpm(bpm() + (key == Qt::Key_Up ? 1 : -1));
        return true;
    default:
        return false;
    }
}

} // namespace pv
