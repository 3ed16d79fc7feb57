#pragma once

#include "core/frame_ticker.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>

namespace pv {

// The frame ticker of the real window. While active it calls back sixty times a second, on
// a steady beat kept by the kernel; what the callback changes makes the window draw one
// frame. While inactive it wakes nothing, so an idle window renders only when something
// changes.
//
// The callback runs ahead of the frame rather than inside it: a change made while a frame
// is being prepared asks for yet another frame, which on a display without vertical sync
// comes at once and draws nothing new.
class WindowFrameTicker final : public QObject, public FrameTicker {
    Q_OBJECT
public:
    explicit WindowFrameTicker(QObject* parent = nullptr);
    ~WindowFrameTicker() override;
    // With the logging category pulvano.frames on, logs every frame and every beat with the
    // time since the one before: frames one beat apart show the animation's pace, beats
    // further apart show the thread stalled.
    void attach(QQuickWindow* window);

    void setCallback(std::function<void()> onFrame) override { onFrame_ = std::move(onFrame); }
    void setActive(bool active) override;
    bool isActive() const override { return active_; }
    void skipFor(std::chrono::microseconds wait) override;

    // 60 Hz, to the nanosecond: a period in whole milliseconds would drift off the display's.
    static constexpr qint64 framePeriodNs = 16'666'667;

private:
    void tick(std::uint64_t beats);
    void frameShown();

    QPointer<QQuickWindow> window_;
    std::function<void()> onFrame_;
    bool active_ = false;
    int timerFd_ = -1;
    std::unique_ptr<QSocketNotifier> beat_;
    // Only where the kernel's timer is missing.
    QTimer fallback_;
    QElapsedTimer sinceStart_;
    qint64 lastFrameNs_ = -1;
    qint64 lastTickNs_ = -1;
    // Beats since activation, missed ones included; read by the render thread.
    std::atomic<std::uint64_t> beats_{0};
    std::uint64_t beatsAtLastFrame_ = 0;
};

} // namespace pv
