#include "window_modes.h"

#include "editors.h"
#include "home_page_state.h"
#include "mini_window.h"
#include "platform/wake_lock.h"
#include "settings/key_value_store.h"
#include "tabs.h"
#include "widgets/theme.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWindow, "pulvano.window", QtWarningMsg)

namespace pv {

WindowModes::WindowModes(HomePageState& home)
    : QObject(&home), home_(home), mini_(new MiniWindow(home, this)) {}

void WindowModes::attach() {
    if (attached_)
        return;
    attached_ = true;
    home_.services().window.addListener(this);
    home_.services().window.setPreventClose(true);
}

void WindowModes::detach() {
    home_.services().wakeLock.setEnabled(false);
    if (!std::exchange(attached_, false))
        return;
    home_.services().window.removeListener(this);
}

// ---- Pin and mini window

void WindowModes::toggleAlwaysOnTop() {
    const bool onTop = !home_.alwaysOnTop();
    home_.updateSetting([&](HomeSettings& s) { s.alwaysOnTop = onTop; });
    keepOnTop(onTop);
}

void WindowModes::keepOnTop(bool onTop) {
    if (miniMode_)
        return;
    home_.services().window.setAlwaysOnTop(onTop);
}

void WindowModes::setMiniMode(bool on) {
    if (miniMode_ == on)
        return;
    miniMode_ = on;
    emit miniModeChanged();
}

int WindowModes::keyTab() const {
    return miniMode_ ? miniTab_ : home_.tabs()->tabIndex();
}

void WindowModes::enterMini() {
    if (miniMode_ || home_.disposed())
        return;
    WindowManager& window = home_.services().window;
    // Read while the title bar is still there: its top-left is where the mini window goes,
    // and where the normal window comes back to.
    const QPoint topLeft = window.position();
    positionBeforeMini_ = topLeft;
    miniTab_ = home_.tabs()->tabIndex();
    setMiniMode(true);
    window.setFrameless();
    window.setSize(miniSize);
    window.setPosition(topLeft);
    window.setAlwaysOnTop(true);
    qCDebug(lcWindow) << "mini window at" << topLeft;
}

void WindowModes::exitMini() {
    if (!miniMode_)
        return;
    WindowManager& window = home_.services().window;
    setMiniMode(false);
    window.restoreTitleBar();
    window.setSize(theme::windowSize);
    if (positionBeforeMini_)
        window.setPosition(*positionBeforeMini_);
    window.setAlwaysOnTop(home_.alwaysOnTop());
    qCDebug(lcWindow) << "normal window at" << positionBeforeMini_.value_or(QPoint());
    positionBeforeMini_.reset();
}

void WindowModes::startDrag() {
    if (miniMode_)
        home_.services().window.startDragging();
}

// ---- Closing

void WindowModes::onWindowClose() {
    closeWindow();
}

Completion WindowModes::closeWindow() {
    if (!closing_)
        closed_ = closeAsync();
    return closed_;
}

Async WindowModes::closeAsync() {
    closing_ = true;
    // The window manager and the store outlive the screen; the screen itself is touched
    // after a wait only while it still exists.
    HomePageState& home = home_;
    WindowManager& window = home.services().window;
    KeyValueStore& store = home.services().store;
    const auto life = home.lifeTicket();
    // Writes already under way (a preset, the language, the tuner's selection) land first,
    // so that none of them lands over what is written below.
    const Completion tuner = home.tabs()->tunerWrites();
    co_await tuner;
    const Completion issued = store.whenWritten();
    co_await issued;
    // Closing the window is no OK: an editor that undoes every other way of closing puts
    // its values back before they are stored for good.
    if (life.ownerAlive()) {
        const Completion undone = home.editors()->settleForClose();
        co_await undone;
    }
    Completion saved = Completion::completed();
    if (life.ownerAlive()) {
        home.cancelPendingSave();
        saved = home.saveNow();
        co_await saved;
    }
    // A failed write does not keep the window open.
    window.setPreventClose(false);
    window.close();
    if (saved.failed())
        throw Error(saved.error());
}

void WindowModes::syncWakelock() {
    home_.services().wakeLock.setEnabled(home_.playing());
}

} // namespace pv
