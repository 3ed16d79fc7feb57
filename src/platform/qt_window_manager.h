/*
 * Declares the Qt implementation of WindowManager, which drives one QWindow handed in through
 * attach(). Besides the window it keeps the options from applyOptions(), their follow-up callback,
 * the registered listeners and flags for resizable, maximizable, frameless, always-on-top and
 * close interception in its own fields. It overrides eventFilter() to see the events of objects it
 * watches.
 */
#pragma once

#include "window_manager.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <optional>

namespace pv {

// The window manager over a QWindow (the QML root window).
class QtWindowManager final : public QObject, public WindowManager {
    Q_OBJECT
public:
    explicit QtWindowManager(QObject* parent = nullptr) : QObject(parent) {}

    // The window to drive; options given earlier are applied to it at once.
    void attach(QWindow* window);
    QWindow* window() const { return window_; }

    void applyOptions(const WindowOptions& options, std::function<void()> whenReady) override;
    void setResizable(bool resizable) override;
    void setMaximizable(bool maximizable) override;
    void show() override;
    void focus() override;
    void addListener(WindowListener* listener) override;
    void removeListener(WindowListener* listener) override;
    // Only records the flag, which preventsClose() reports.
    void setPreventClose(bool prevent) override { preventClose_ = prevent; }
    void close() override;
    void setAlwaysOnTop(bool onTop) override;
    QPoint position() const override;
    void setFrameless() override;
    void restoreTitleBar() override;
    void setSize(const QSize& size) override;
    void setPosition(const QPoint& topLeft) override;
    void startDragging() override;

    bool isResizable() const { return resizable_; }
    bool isMaximizable() const { return maximizable_; }
    bool preventsClose() const { return preventClose_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFlags();
    void fixSize(const QSize& size);

    // QPointer turns null by itself when the QWindow is destroyed, so a test against null tells
    // whether a window is still there.
    QPointer<QWindow> window_;
    std::optional<WindowOptions> options_;
    std::function<void()> whenReady_;
    QList<WindowListener*> listeners_;
    bool preventClose_ = false;
    bool closing_ = false;
    bool resizable_ = true;
    bool maximizable_ = true;
    bool frameless_ = false;
    bool onTop_ = false;
    bool moveStarted_ = false; // since the last press
};

} // namespace pv
