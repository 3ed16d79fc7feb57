#pragma once

#include "core/frame_ticker.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace pv {

// A frame ticker that follows the window's frames. While active it calls back once per
// frame, just before the frame renders, and asks for the next frame; while inactive it
// requests nothing, so an idle window renders only when something changes.
class WindowFrameTicker final : public QObject, public FrameTicker {
    Q_OBJECT
public:
    explicit WindowFrameTicker(QObject* parent = nullptr);
    void attach(QQuickWindow* window);

    void setCallback(std::function<void()> onFrame) override { onFrame_ = std::move(onFrame); }
    void setActive(bool active) override;
    bool isActive() const override { return active_; }

private:
    void frame();

    QPointer<QQuickWindow> window_;
    std::function<void()> onFrame_;
    bool active_ = false;
    QTimer nextFrame_;
    QElapsedTimer sinceFrame_;
    static constexpr qint64 framePeriodMs = 16;
};

} // namespace pv
