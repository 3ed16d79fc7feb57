#pragma once

#include "platform/window_manager.h"

#include <QList>
#include <QStringList>

namespace pv::test {

// A window manager without a window: it records what the program asks of it and lets a
// test deliver the user's close request the way the desktop would.
class RecordingWindowManager final : public WindowManager {
public:
    QStringList calls; // "alwaysOnTop on", "preventClose off", "close", ...
    QList<WindowListener*> listeners;
    bool preventClose = false;
    bool closed = false;
    QPoint topLeft{100, 100};

    // The user clicks the window's close button: an intercepted request goes to the
    // listeners, otherwise the window closes at once.
    void requestClose() {
        if (!preventClose) {
            closed = true;
            return;
        }
        const auto current = listeners;
        for (WindowListener* listener : current)
            listener->onWindowClose();
    }
    int count(const QString& call) const { return int(calls.count(call)); }

    void applyOptions(const WindowOptions&, std::function<void()> whenReady) override {
        calls << "applyOptions";
        if (whenReady)
            whenReady();
    }
    void setResizable(bool on) override { calls << onOff("resizable", on); }
    void setMaximizable(bool on) override { calls << onOff("maximizable", on); }
    void show() override { calls << "show"; }
    void focus() override { calls << "focus"; }
    void addListener(WindowListener* listener) override {
        calls << "addListener";
        listeners << listener;
    }
    void removeListener(WindowListener* listener) override {
        calls << "removeListener";
        listeners.removeAll(listener);
    }
    void setPreventClose(bool prevent) override {
        calls << onOff("preventClose", prevent);
        preventClose = prevent;
    }
    void close() override {
        calls << "close";
        closed = true;
    }
    void setAlwaysOnTop(bool onTop) override { calls << onOff("alwaysOnTop", onTop); }
    QPoint position() const override { return topLeft; }
    void setFrameless() override { calls << "frameless"; }
    void restoreTitleBar() override { calls << "titleBar"; }
    void setSize(const QSize& size) override {
        calls << QStringLiteral("size %1x%2").arg(size.width()).arg(size.height());
    }
    void setPosition(const QPoint& p) override {
        calls << QStringLiteral("position %1,%2").arg(p.x()).arg(p.y());
        topLeft = p;
    }
    void startDragging() override { calls << "drag"; }

private:
    static QString onOff(const char* what, bool on) {
        return QString::fromLatin1(what) + (on ? " on" : " off");
    }
};

} // namespace pv::test
