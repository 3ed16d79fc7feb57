#pragma once

#include "core/async.h"
#include "platform/window_manager.h"

#include <QObject>

namespace pv {

class HomePageState;

// The window around the home screen: the close handler that saves before the window goes,
// the screen wake lock while sound plays, and always-on-top.
class WindowModes : public QObject, public WindowListener {
    Q_OBJECT

public:
    explicit WindowModes(HomePageState& home);

    // Registers for window events and intercepts closing; undone by detach().
    void attach();
    void detach();

    // The user asked to close: cancel a pending save, write everything, then close.
    void onWindowClose() override;
    // The wake lock is on exactly while sound plays (running and not paused).
    void syncWakelock();
    // Tells the window manager to keep the window above others, or not.
    void keepOnTop(bool onTop);

private:
    Async closeAsync();

    HomePageState& home_;
    bool attached_ = false;
};

} // namespace pv
