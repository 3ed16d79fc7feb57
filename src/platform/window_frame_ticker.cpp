#include "window_frame_ticker.h"

namespace pv {

void WindowFrameTicker::attach(QQuickWindow* window) {
    window_ = window;
    connect(window, &QQuickWindow::afterAnimating, this, &WindowFrameTicker::frame);
    if (active_)
        window->update();
}

void WindowFrameTicker::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    if (active_ && window_)
        window_->update();
}

void WindowFrameTicker::frame() {
    if (!active_)
        return;
    if (onFrame_)
        onFrame_();
    if (active_ && window_)
        window_->update();
}

} // namespace pv
