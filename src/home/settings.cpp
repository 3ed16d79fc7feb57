// Stored settings of the home screen: load at start, debounced saves, flush when an
// editing interaction ends, and the reset to defaults.
#include "home_page_state.h"

#include "editors.h"
#include "practice/practice_store.h"
#include "practice_session.h"
#include "settings/key_value_store.h"
#include "trainer_run.h"
#include "transport.h"
#include "window_modes.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcState, "pulvano.state", QtWarningMsg)

namespace pv {

void HomePageState::setSettings(const HomeSettings& next) {
    const HomeSettings before = std::exchange(settings_, next);
    if (before == next)
        return;
    if (before.bpm != next.bpm)
        emit bpmChanged();
    if (before.timeSignature != next.timeSignature || before.subdivision != next.subdivision ||
        before.beatLevels != next.beatLevels || before.swingEnabled != next.swingEnabled ||
        before.swing != next.swing)
        emit meterChanged();
    if (before.flashEnabled != next.flashEnabled || before.flashAccentOnly != next.flashAccentOnly)
        emit flashChanged();
    if (before.countInEnabled != next.countInEnabled)
        emit countInEnabledChanged();
    if (before.masterVolume != next.masterVolume)
        emit masterVolumeChanged();
    if (before.alwaysOnTop != next.alwaysOnTop)
        emit alwaysOnTopChanged();
    emit settingsChanged();
}

void HomePageState::updateSetting(const std::function<void(HomeSettings&)>& change) {
    HomeSettings next = settings_;
    change(next);
    setSettings(next);
    scheduleSave();
}

void HomePageState::applySettings(const std::function<void(HomeSettings&)>& change) {
    updateSetting(change);
    transport_->scheduleVoiceRestart();
}

Completion HomePageState::loadSettings() {
    if (disposed())
        return Completion::completed();
    setSettings(loadHomeSettings(services_.store));
    engine_.setMasterVolume(settings_.masterVolume);
    if (settings_.alwaysOnTop)
        windowModes_->keepOnTop(true);
    settingsLoaded_ = true;
    emit settingsLoadedChanged();
    // The practice log starts once the settings are in: its first start moves the log
    // that older versions kept among the settings.
    session_->start();
    qCDebug(lcState).noquote() << "settings loaded: bpm" << settings_.bpm << "meter"
                               << label(settings_.timeSignature);
    return Completion::completed();
}

void HomePageState::scheduleSave() {
    saveTimer_ = services_.scheduler.singleShot(saveDelay, [this] { saveNow(); });
}

Completion HomePageState::flushSave() {
    if (!savePending())
        return Completion::completed();
    saveTimer_.reset();
    return saveNow();
}

Completion HomePageState::saveNow() {
    return saveNowAsync();
}

Async HomePageState::saveNowAsync() {
    // Copies: the screen may change while the writes are under way.
    const HomeSettings snapshot = settings_;
    const std::optional<DayMap> log = session_->logSnapshot();
    const Completion written = saveHomeSettings(snapshot, services_.store);
    co_await written;
    // The log is written with the settings on every path; a failed write of either leaves
    // what is in memory for the next save.
    if (log) {
        const Completion logged = services_.practiceLog.save(*log);
        co_await logged;
        if (logged.failed())
            qCWarning(lcState) << "The practice log could not be saved:" << logged.error();
    }
    if (written.failed())
        throw Error(written.error());
}

void HomePageState::resetToDefaults() {
    if (trainer()->planActive())
        return;
    resetAsync();
}

Async HomePageState::resetAsync() {
    const auto ticket = lifeTicket();
    editors_->forgetSwingRestore();
    applySettings([](HomeSettings& s) { s = defaultHomeSettings(); });
    engine_.setMasterVolume(1.0);
    windowModes_->keepOnTop(false);
    const Completion presets =
        savePresets(settings_.metroPresets, settings_.trainerPresets, services_.store);
    co_await presets;
    if (!ticket.ownerAlive())
        co_return;
    if (clearLocaleOverride) {
        const Completion cleared = clearLocaleOverride();
        co_await cleared;
    }
}

} // namespace pv
