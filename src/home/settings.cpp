// Stored settings of the home screen: load at start, what follows from every change, debounced
// saves, flush when an editing interaction ends, the reset to defaults, and the last save
// when the window closes.
#include "home_page_state.h"

#include "edit_transactions.h"
#include "platform/window_manager.h"
#include "practice/practice_store.h"
#include "practice_session.h"
#include "settings/key_value_store.h"
#include "tuner_host.h"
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
    applySideEffects(before, next);
    emit settingsChanged();
}

void HomePageState::applySideEffects(const HomeSettings& before, const HomeSettings& after) {
    // The engine's global volume: heard at once, nothing re-rendered.
    if (before.masterVolume != after.masterVolume)
        engine_.setMasterVolume(after.masterVolume);
    if (before.alwaysOnTop != after.alwaysOnTop)
        windowModes_->keepOnTop(after.alwaysOnTop);
}

void HomePageState::updateSetting(const std::function<void(HomeSettings&)>& change) {
    HomeSettings next = settings_;
    change(next);
    setSettings(next);
    scheduleSave();
}

void HomePageState::applySettings(const std::function<void(HomeSettings&)>& change) {
    updateSetting(change);
    scheduleSoundRestart();
}

Completion HomePageState::loadSettings() {
    if (disposed())
        return Completion::completed();
    setSettings(loadHomeSettings(services_.store));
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
    if (settingsLocked())
        return;
    resetAsync();
}

Async HomePageState::resetAsync() {
    const auto ticket = lifeTicket();
    swingRestore_.reset(); // no subdivision is remembered for when swing goes off
    applySettings([](HomeSettings& s) { s = defaultHomeSettings(); });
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

Completion HomePageState::closeWindow() {
    if (!closing_)
        closed_ = closeAsync();
    return closed_;
}

Async HomePageState::closeAsync() {
    closing_ = true;
    // The window manager and the store outlive the screen; the screen itself is touched
    // after a wait only while it still exists.
    WindowManager& window = services_.window;
    KeyValueStore& store = services_.store;
    const auto life = lifeTicket();
    // Writes already under way (a preset, the language, the tuner's selection) land first,
    // so that none of them lands over what is written below.
    const Completion tuner = tuner_->writes();
    co_await tuner;
    const Completion issued = store.whenWritten();
    co_await issued;
    // Closing the window is no OK: an editor that undoes every other way of closing puts
    // its values back before they are stored for good.
    if (life.ownerAlive()) {
        const Completion undone = edits_->settleForClose();
        co_await undone;
    }
    Completion saved = Completion::completed();
    if (life.ownerAlive()) {
        cancelPendingSave();
        saved = saveNow();
        co_await saved;
    }
    // A failed write does not keep the window open.
    window.setPreventClose(false);
    window.close();
    if (saved.failed())
        throw Error(saved.error());
}

} // namespace pv
