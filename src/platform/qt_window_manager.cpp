#include "qt_window_manager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace pv {

void QtWindowManager::attach(QWindow* window) {
    window_ = window;
    window_->installEventFilter(this);
    if (!options_)
        return;
    window_->setTitle(options_->title);
    window_->resize(options_->size);
    if (options_->centred) {
        if (QScreen* screen =
                window_->screen() ? window_->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window_->setPosition(area.center() -
                                 QPoint(options_->size.width() / 2, options_->size.height() / 2));
        }
    }
    if (whenReady_) {
        // Ready to show once the event loop runs with the window configured.
        auto followUp = std::exchange(whenReady_, {});
        QTimer::singleShot(0, this, followUp);
    }
}

void QtWindowManager::applyOptions(const WindowOptions& options, std::function<void()> whenReady) {
    options_ = options;
    whenReady_ = std::move(whenReady);
    if (window_)
        attach(window_);
}

void QtWindowManager::fixSize(const QSize& size) {
    // Never a moment with the minimum above the maximum: the bound moving away goes first.
    if (size.width() > window_->maximumWidth() || size.height() > window_->maximumHeight()) {
        window_->setMaximumSize(size);
        window_->setMinimumSize(size);
    } else {
        window_->setMinimumSize(size);
        window_->setMaximumSize(size);
    }
}

void QtWindowManager::setResizable(bool resizable) {
    resizable_ = resizable;
    if (!window_)
        return;
    if (resizable) {
        window_->setMinimumSize(QSize(0, 0));
        window_->setMaximumSize(QSize(16777215, 16777215));
    } else {
        fixSize(window_->size());
    }
}

void QtWindowManager::setMaximizable(bool maximizable) {
    maximizable_ = maximizable;
    applyFlags();
}

void QtWindowManager::applyFlags() {
    if (!window_)
        return;
    Qt::WindowFlags flags = Qt::Window;
    if (frameless_) {
        flags |= Qt::FramelessWindowHint;
    } else if (!maximizable_) {
        // Spelling out the decorations drops the maximise button.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    }
    if (onTop_)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags == window_->flags())
        return;
    const bool visible = window_->isVisible();
    const QPoint outerTopLeft = window_->framePosition();
    window_->setFlags(flags);
    // Changing flags on X11 may hide the window, and the window manager may place it anew
    // when it is mapped again: bring it back where it was.
    if (visible && !window_->isVisible()) {
        window_->show();
        window_->setFramePosition(outerTopLeft);
    }
}

void QtWindowManager::show() {
    if (window_)
        window_->show();
}

void QtWindowManager::focus() {
    if (window_)
        window_->requestActivate();
}

void QtWindowManager::addListener(WindowListener* listener) {
    if (!listeners_.contains(listener))
        listeners_.append(listener);
}

void QtWindowManager::removeListener(WindowListener* listener) {
    listeners_.removeAll(listener);
}

void QtWindowManager::close() {
    preventClose_ = false;
    closing_ = true;
    if (window_)
        window_->close();
}

void QtWindowManager::setAlwaysOnTop(bool onTop) {
    onTop_ = onTop;
    applyFlags();
}

QPoint QtWindowManager::position() const {
    return window_ ? window_->framePosition() : QPoint();
}

void QtWindowManager::setFrameless() {
    frameless_ = true;
    applyFlags();
}

void QtWindowManager::restoreTitleBar() {
    frameless_ = false;
    applyFlags();
}

void QtWindowManager::setSize(const QSize& size) {
    if (!window_)
        return;
    if (!resizable_)
        fixSize(size);
    window_->resize(size);
}

void QtWindowManager::setPosition(const QPoint& topLeft) {
    if (window_)
        window_->setFramePosition(topLeft);
}

void QtWindowManager::startDragging() {
    // Once per press, and only while the button is held. When the window manager's move
    // ends, the release can reach the window as one more pointer movement first; a second
    // move started from it would have no button to end it, and the window would stick to
    // the pointer until the next click.
    if (!window_ || moveStarted_ || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    moveStarted_ = window_->startSystemMove();
}

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::MouseButtonPress)
        moveStarted_ = false;
    if (watched == window_ && event->type() == QEvent::Close && preventClose_ && !closing_) {
        event->ignore();
        const auto listeners = listeners_;
        for (WindowListener* l : listeners)
            l->onWindowClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pv
