/*
 * Implements the frame ticker over a Linux timerfd read through a QSocketNotifier, falling back to
 * a QTimer when no timerfd can be created. setActive() arms or disarms the beat, skipFor() moves
 * the next beat later, and each beat reaches tick(), which counts beats and calls the callback.
 * With debug logging on for the frames category, tick() and frameShown() log the spacing of beats
 * and of swapped frames; beats_ is atomic because frameShown() can run on the render thread.
 */
#include "window_frame_ticker.h"

#include <QLoggingCategory>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFrames, "pulvano.frames", QtWarningMsg)

namespace pv {

WindowFrameTicker::WindowFrameTicker(QObject* parent) : QObject(parent) {
    sinceStart_.start();
    timerFd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        beat_ = std::make_unique<QSocketNotifier>(timerFd_, QSocketNotifier::Read);
        beat_->setEnabled(false);
        connect(beat_.get(), &QSocketNotifier::activated, this, [this] {
            // A read of the timerfd yields how many periods expired since the last read and resets
            // that count.
            std::uint64_t expirations = 0;
            // Beats missed while the thread was busy are dropped: one callback catches up.
            if (::read(timerFd_, &expirations, sizeof expirations) > 0)
                tick(expirations);
        });
    } else {
        fallback_.setTimerType(Qt::PreciseTimer);
        // The QTimer works in whole milliseconds: 16'666'667 ns becomes 16 ms, so this beat runs
        // slightly faster than 60 Hz.
        fallback_.setInterval(int(framePeriodNs / 1'000'000));
        connect(&fallback_, &QTimer::timeout, this, [this] { tick(1); });
    }
}

WindowFrameTicker::~WindowFrameTicker() {
    // The notifier goes before its descriptor is closed.
    beat_.reset();
    if (timerFd_ >= 0)
        ::close(timerFd_);
}

void WindowFrameTicker::attach(QQuickWindow* window) {
    window_ = window;
    // Whether to watch swapped frames is decided once here; turning the category on later logs
    // beats but no frames.
    if (lcFrames().isDebugEnabled())
        connect(window, &QQuickWindow::frameSwapped, this, &WindowFrameTicker::frameShown,
                Qt::DirectConnection);
}

void WindowFrameTicker::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    // Cleared so the first beat after a switch is not measured against a beat from before it.
    lastTickNs_ = -1;
    if (!beat_) {
        active_ ? fallback_.start() : fallback_.stop();
        return;
    }
    itimerspec beat{};
    if (active_) {
        // The first beat at once, the next ones a period apart.
        beat.it_value.tv_nsec = 1;
        beat.it_interval.tv_nsec = framePeriodNs;
    }
    ::timerfd_settime(timerFd_, 0, &beat, nullptr);
    beat_->setEnabled(active_);
}

void WindowFrameTicker::skipFor(std::chrono::microseconds wait) {
    if (!active_ || !beat_ || wait.count() <= 0)
        return;
    // A 2500 µs wait gives 2,500,000 ns, so the first beat comes after 0 s and 2,500,000 ns, and
    // the usual period follows.
    const qint64 waitNs = qint64(wait.count()) * 1000;
    itimerspec beat{};
    beat.it_value.tv_sec = waitNs / 1'000'000'000;
    beat.it_value.tv_nsec = waitNs % 1'000'000'000;
    beat.it_interval.tv_nsec = framePeriodNs;
    ::timerfd_settime(timerFd_, 0, &beat, nullptr);
    // The frame log measures the next beat from where the one before it would have been,
    // so a stall after the wait still shows.
    if (lastTickNs_ >= 0)
        lastTickNs_ = sinceStart_.nsecsElapsed() + waitNs - framePeriodNs;
}

void WindowFrameTicker::tick(std::uint64_t beats) {
    if (!active_)
        return;
    beats_ += beats;
    if (lcFrames().isDebugEnabled()) {
        const qint64 now = sinceStart_.nsecsElapsed();
        const qint64 last = std::exchange(lastTickNs_, now);
        if (last >= 0)
            qCDebug(lcFrames, "beat at %.3f ms, %.3f ms after the last", now / 1e6,
                    (now - last) / 1e6);
    }
    if (onFrame_)
        onFrame_();
}

void WindowFrameTicker::frameShown() {
    // Runs on the render thread where there is one; the log is thread-safe.
    const qint64 now = sinceStart_.nsecsElapsed();
    const qint64 last = std::exchange(lastFrameNs_, now);
    const std::uint64_t beats = beats_;
    const std::uint64_t beatsBetween = beats - std::exchange(beatsAtLastFrame_, beats);
    if (last >= 0)
        qCDebug(lcFrames, "frame at %.3f ms, %.3f ms after the last, %llu beats between", now / 1e6,
                (now - last) / 1e6, static_cast<unsigned long long>(beatsBetween));
}

} // namespace pv
