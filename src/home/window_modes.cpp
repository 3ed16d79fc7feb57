/*
 * Switches the home screen's window between the normal titled window and a compact, frameless,
 * always-on-top mini window, and hands the window's close request to the home state. attach
 * registers this object as a window listener and turns on close interception, so a user's close
 * arrives in onWindowClose instead of closing the window at once; detach removes the listener
 * again. enterMini records the window's position before changing its frame and size, and exitMini
 * puts it back and applies the stored pin again. keepOnTop checks miniMode_, so the pin never
 * takes the mini window off the top.
 */
#include "window_modes.h"

#include "home_page_state.h"
#include "mini_window.h"
#include "widgets/theme.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWindow, "pulvano.window", QtWarningMsg)

namespace pv {

// Parented to the home state, so it is destroyed with it; the mini window is parented to this
// object.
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
    // std::exchange clears the flag and returns its old value, so a second detach, or a detach
    // without attach, does nothing.
    if (!std::exchange(attached_, false))
        return;
    home_.services().window.removeListener(this);
}

// ---- Pin and mini window

void WindowModes::toggleAlwaysOnTop() {
    const bool onTop = !home_.alwaysOnTop();
    home_.updateSetting([&](HomeSettings& s) { s.alwaysOnTop = onTop; });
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

void WindowModes::enterMini() {
    if (miniMode_ || home_.disposed())
        return;
    WindowManager& window = home_.services().window;
    // Read while the title bar is still there: its top-left is where the mini window goes,
    // and where the normal window comes back to.
    const QPoint topLeft = window.position();
    positionBeforeMini_ = topLeft;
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
    // Without a saved position the window stays where the mini window was.
    if (positionBeforeMini_)
        window.setPosition(*positionBeforeMini_);
    // The mini window forced itself on top; this brings back what the stored pin says.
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
    home_.closeWindow();
}

} // namespace pv
