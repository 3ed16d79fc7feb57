#include "window_frame_ticker.h"

namespace pv {

WindowFrameTicker::WindowFrameTicker(QObject* parent) : QObject(parent) {
    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    connect(&nextFrame_, &QTimer::timeout, this, [this] {
        if (active_ && window_)
            window_->update();
    });
    sinceFrame_.start();
}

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
    if (!active_)
        nextFrame_.stop();
    else if (window_)
        window_->update();
}

void WindowFrameTicker::frame() {
    if (!active_)
        return;
    // A display with vertical sync paces frames by itself; without it (a virtual or
    // remote display) every change made here would start the next frame at once and the
    // scene would redraw as fast as the processor allows. So the callback runs at most
    // once per 60 Hz period, and the next frame is asked for when that period is over.
    const qint64 elapsed = sinceFrame_.elapsed();
    if (elapsed + 1 < framePeriodMs) {
        if (!nextFrame_.isActive())
            nextFrame_.start(int(framePeriodMs - elapsed));
        return;
    }
    sinceFrame_.restart();
    if (onFrame_)
        onFrame_();
    if (active_ && window_)
        nextFrame_.start(int(framePeriodMs));
}

} // namespace pv
