// Stored settings of the home screen: load at start, debounced saves, flush when an
// editing interaction ends, and the reset to defaults.
#include "home_page_state.h"

#include "settings/key_value_store.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcState, "pulvano.state", QtWarningMsg)

namespace pv {

void HomePageState::setSettings(const HomeSettings& next) {
    const HomeSettings before = std::exchange(settings_, next);
    if (before.bpm != next.bpm)
        emit bpmChanged();
    if (before.timeSignature != next.timeSignature || before.subdivision != next.subdivision ||
        before.beatLevels != next.beatLevels || before.swingEnabled != next.swingEnabled ||
        before.swing != next.swing)
        emit meterChanged();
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
    if (running_ && !paused_)
        voiceRestartTimer_ =
            services_.scheduler.singleShot(voiceRestartDelay, [this] { restart(); });
}

void HomePageState::changeSettings(const std::function<void(HomeSettings&)>& change) {
    applySettings(change);
}

Completion HomePageState::loadSettings() {
    if (disposed_)
        return Completion::completed();
    setSettings(loadHomeSettings(services_.store));
    engine_.setMasterVolume(settings_.masterVolume);
    if (settings_.alwaysOnTop)
        services_.window.setAlwaysOnTop(true);
    settingsLoaded_ = true;
    emit settingsChanged();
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
    // A copy: the screen may change while the writes are under way.
    const HomeSettings snapshot = settings_;
    Completion written = saveHomeSettings(snapshot, services_.store);
    co_await written;
    if (written.failed())
        throw Error(written.error());
}

void HomePageState::resetToDefaults() {
    if (planActive())
        return;
    resetAsync();
}

Async HomePageState::resetAsync() {
    auto alive = alive_;
    swingRestoreSubdivision_.reset();
    applySettings([](HomeSettings& s) { s = defaultHomeSettings(); });
    engine_.setMasterVolume(1.0);
    services_.window.setAlwaysOnTop(false);
    co_await savePresets(settings_.metroPresets, settings_.trainerPresets, services_.store);
    if (!*alive)
        co_return;
    if (clearLocaleOverride)
        co_await clearLocaleOverride();
}

} // namespace pv
