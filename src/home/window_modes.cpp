#include "window_modes.h"

#include "home_page_state.h"
#include "platform/wake_lock.h"

namespace pv {

WindowModes::WindowModes(HomePageState& home) : QObject(&home), home_(home) {}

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

void WindowModes::onWindowClose() {
    closeAsync();
}

Async WindowModes::closeAsync() {
    // Everything is written before the window goes away; a failed write does not keep
    // the window open. The window manager outlives the screen.
    WindowManager& window = home_.services().window;
    home_.cancelPendingSave();
    const Completion saved = home_.saveNow();
    co_await saved;
    window.setPreventClose(false);
    window.close();
}

void WindowModes::syncWakelock() {
    home_.services().wakeLock.setEnabled(home_.playing());
}

void WindowModes::keepOnTop(bool onTop) {
    home_.services().window.setAlwaysOnTop(onTop);
}

} // namespace pv
