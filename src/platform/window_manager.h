#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

namespace pv {

// Receives the window's events while registered with the window manager.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    // A close request arrived while close interception is on.
    virtual void onWindowClose() = 0;
};

struct WindowOptions {
    QSize size; // the home window's size comes from the theme
    bool centred = true;
    QString title;
};

// What the program asks of the desktop's window manager for its one window.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    // Applied before the window first shows; the follow-up runs once when it is ready.
    virtual void applyOptions(const WindowOptions& options, std::function<void()> whenReady) = 0;
    virtual void setResizable(bool resizable) = 0;
    virtual void setMaximizable(bool maximizable) = 0;
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual void addListener(WindowListener* listener) = 0;
    virtual void removeListener(WindowListener* listener) = 0;
    virtual void setPreventClose(bool prevent) = 0;
    virtual void close() = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual QPoint position() const = 0;
    virtual void setFrameless() = 0;
    virtual void restoreTitleBar() = 0;
    virtual void setSize(const QSize& size) = 0;
    virtual void setPosition(const QPoint& topLeft) = 0;
    virtual void startDragging() = 0;
};

} // namespace pv
