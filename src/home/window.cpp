// Window behaviour of the home screen: the close handler, the wake lock and the keys.
#include "home_page_state.h"

namespace pv {

void HomePageState::onWindowClose() {
    closeAsync();
}

Async HomePageState::closeAsync() {
    // Everything is written before the window goes away; a failed write does not keep
    // the window open.
    saveTimer_.reset();
    Completion saved = saveNow();
    co_await saved;
    services_.window.setPreventClose(false);
    services_.window.close();
}

void HomePageState::syncWakelock() {
    services_.wakeLock.setEnabled(running_ && !paused_);
}

void HomePageState::recordActivity() {
    // The practice clock counts this as activity once it exists.
}

bool HomePageState::handleKey(int key, int modifiers) {
    constexpr int held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (modifiers & held)
        return false;
    switch (key) {
    case Qt::Key_Space:
        recordActivity();
        if (transportBusy_ || tabChangeBusy_)
            return true;
        if (running_)
            stopMetronome();
        else if (tabIndex_ == 0)
            startMetronome();
        return true;
    case Qt::Key_Escape:
        recordActivity();
        if (running_)
            stopMetronome();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        recordActivity();
        if (tabIndex_ == 0)
            setBpm(bpm() + (key == Qt::Key_Up ? 1 : -1));
        return true;
    default:
        return false;
    }
}

} // namespace pv
