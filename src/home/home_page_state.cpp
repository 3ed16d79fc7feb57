#include "home_page_state.h"

#include "core/frame_ticker.h"
#include "edit_transactions.h"
#include "help_page.h"
#include "meter_picker.h"
#include "mini_window.h"
#include "options_drawer.h"
#include "platform/wake_lock.h"
#include "practice_session.h"
#include "practice_setup.h"
#include "preset_panel.h"
#include "tabs.h"
#include "trainer_run.h"
#include "transport.h"
#include "tuner/tuner_page.h"
#include "tuner_host.h"
#include "volume_panel.h"
#include "window_modes.h"

namespace pv {

HomePageState::HomePageState(const HomeServices& services, QObject* parent)
    : QObject(parent), services_(services),
      engine_(services.audio, services.clock, services.scheduler),
      transport_(new MetronomeTransport(*this)), trainer_(new TrainerRun(*this)),
      tabs_(new HomeTabs(*this)), tuner_(new TunerHost(*this)),
      windowModes_(new WindowModes(*this)), edits_(new EditTransactions(*this)),
      volume_(new VolumePanelState(*this)), meter_(new MeterPickerState(*this)),
      presets_(new PresetPanelState(*this)), practiceSetup_(new PracticeSetup(*this)),
      session_(new PracticeSession(*this)), drawer_(new OptionsDrawerState(*this)),
      help_(new HelpPageState(*this)) {
    wireParts();
}

HomePageState::~HomePageState() {
    if (!disposed())
        dispose();
}

// Where one part's event calls for another part's reaction. The parts themselves only read
// the root and emit what happened.
void HomePageState::wireParts() {
    // The count-in blink runs through the trainer's count-ins as through the metronome's.
    connect(trainer_, &TrainerRun::countInShownChanged, transport_,
            [this] { transport_->setCountingIn(trainer_->countInShown()); });
    connect(trainer_, &TrainerRun::transportBusyChanged, this,
            &HomePageState::updateTransportLocked);
    // The meter's wheels jump to settings they did not set themselves.
    connect(edits_, &EditTransactions::restored, meter_, &MeterPickerState::resetWheels);
    connect(presets_, &PresetPanelState::meterLoaded, meter_, &MeterPickerState::resetWheels);
    // The tuner page is not shown while the window is the mini window; it listens only when
    // shown.
    const auto showTuner = [this] {
        if (TunerPageState* page = tuner_->page())
            page->setPageShown(!windowModes_->miniMode());
    };
    connect(tuner_, &TunerHost::pageChanged, this, showTuner);
    connect(windowModes_, &WindowModes::miniModeChanged, this, showTuner);
    // The keys keep acting on the tab the mini window was entered from.
    connect(windowModes_, &WindowModes::miniModeChanged, this, [this] {
        if (windowModes_->miniMode())
            miniTab_ = tabs_->tabIndex();
    });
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
    tuner_->closeForGood();
    windowModes_->detach();
    services_.wakeLock.setEnabled(false);
    transport_->cancelTimers();
    trainer_->cancelTimers();
    session_->cancelTimers();
    saveTimer_.reset();
    soundRestartTimer_.reset();
    services_.ticker.setActive(false);
    services_.ticker.setCallback({});
    engine_.dispose();
}

// ---- What plays

void HomePageState::setPlayMode(PlayMode mode) {
    if (mode_ == mode)
        return;
    mode_ = mode;
    updateTicker();
    services_.wakeLock.setEnabled(!disposed() && playing());
    emit playModeChanged();
}

bool HomePageState::transportLocked() const {
    return trainer_->transportBusy() || tabChangeBusy_;
}

bool HomePageState::tabChangeAllowed() const {
    return !transportLocked() && !tuner_->busy() && !disposed();
}

void HomePageState::setTabChangeBusy(bool busy) {
    if (tabChangeBusy_ == busy)
        return;
    tabChangeBusy_ = busy;
    transportLocked_ = transportLocked();
    emit transportLockedChanged();
}

void HomePageState::updateTransportLocked() {
    const bool locked = transportLocked();
    if (locked == transportLocked_)
        return;
    transportLocked_ = locked;
    emit transportLockedChanged();
}

int HomePageState::metronomeTab() const {
    return HomeTabs::metronomeTab;
}

int HomePageState::trainerTab() const {
    return HomeTabs::trainerTab;
}

int HomePageState::keyTab() const {
    return windowModes_->miniMode() ? miniTab_ : tabs_->tabIndex();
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
    if (timeShownEveryFrame_ || training())
        return;
    // Back two frames before the next beat, so it still lights on the first frame after it
    // is heard when the heard position runs a little behind; a shorter rest is not worth it.
    constexpr qint64 frameMicros = 16'667;
    const qint64 still = transport_->stillMicros();
    if (still > 4 * frameMicros)
        services_.ticker.skipFor(std::chrono::microseconds(still - 2 * frameMicros));
}

void HomePageState::stopAllPlayback() {
    if (training())
        trainer_->stopPractice();
    else
        transport_->stopMetronome();
}

Completion HomePageState::pauseTraining() {
    if (mode_ != PlayMode::training)
        return Completion::completed();
    return trainer_->togglePauseAsync();
}

Completion HomePageState::resumeTrainingWithCountIn() {
    if (!paused())
        return Completion::completed();
    trainer_->requestCountInOnResume();
    return trainer_->togglePauseAsync();
}

void HomePageState::countInAfterSilence() {
    if (paused())
        trainer_->requestCountInOnResume();
    else if (!running())
        requestCountInOnStart();
}

void HomePageState::scheduleSoundRestart() {
    if (!playing())
        return;
    soundRestartTimer_ = services_.scheduler.singleShot(soundRestartDelay, [this] {
        if (training())
            trainer_->restartStageAudio();
        else
            transport_->restart();
    });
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

void HomePageState::retranslate() {
    emit languageChanged();
}

void HomePageState::togglePlayback() {
    if (transportLocked())
        return;
    switch (mode_) {
    case PlayMode::training:
    case PlayMode::trainingPaused:
        trainer_->togglePause();
        break;
    case PlayMode::metronome:
        transport_->stopMetronome();
        break;
    case PlayMode::stopped:
        if (keyTab() == HomeTabs::trainerTab)
            trainer_->startPractice();
        else
            transport_->startMetronome();
        break;
    }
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
        if (const QString menu = edits_->newestQuickMenu(); !menu.isEmpty())
            edits_->cancelTransaction(menu);
        else if (running())
            stopAllPlayback();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        recordActivity();
        if (keyTab() == HomeTabs::metronomeTab)
            transport_->setBpm(bpm() + (key == Qt::Key_Up ? 1 : -1));
        return true;
    default:
        return false;
    }
}

} // namespace pv
