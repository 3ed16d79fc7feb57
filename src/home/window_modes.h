#pragma once

#include "core/async.h"
#include "platform/window_manager.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>

namespace pv {

class HomePageState;
class MiniWindow;

// The window around the home screen: the always-on-top pin, the compact frameless mini
// window and the way back, and the window's close request, which the root carries out.
class WindowModes : public QObject, public WindowListener {
    Q_OBJECT
    Q_PROPERTY(bool miniMode READ miniMode NOTIFY miniModeChanged)
    Q_MOC_INCLUDE("home/mini_window.h")
    // What the mini window shows and what its controls do.
    Q_PROPERTY(pv::MiniWindow* mini READ mini CONSTANT)

public:
    static constexpr QSize miniSize{360, 150};

    explicit WindowModes(HomePageState& home);

    // Registers for window events and intercepts closing; undone by detach().
    void attach();
    void detach();

    // The pin: stored; the root tells the window manager.
    Q_INVOKABLE void toggleAlwaysOnTop();
    // To the mini window: frameless, 360 x 150, its top-left where the window's was, on
    // top. Ignored in the mini window.
    Q_INVOKABLE void enterMini();
    // Back to the normal window with its title bar, 640 x 780, where it was before the
    // mini window, and pinned as stored. Ignored outside the mini window.
    Q_INVOKABLE void exitMini();
    // A drag on the mini window moves the window with the pointer.
    Q_INVOKABLE void startDrag();

    bool miniMode() const { return miniMode_; }
    std::optional<QPoint> positionBeforeMini() const { return positionBeforeMini_; }
    MiniWindow* mini() const { return mini_; }

    // The user asked to close: the root saves, then closes the window.
    void onWindowClose() override;
    // Tells the window manager to keep the window above others, or not. The mini window
    // stays on top whatever the pin says; the pin applies again when it is left.
    void keepOnTop(bool onTop);

signals:
    void miniModeChanged();

private:
    void setMiniMode(bool on);

    HomePageState& home_;
    MiniWindow* mini_;
    bool attached_ = false;
    bool miniMode_ = false;
    std::optional<QPoint> positionBeforeMini_;
};

} // namespace pv
