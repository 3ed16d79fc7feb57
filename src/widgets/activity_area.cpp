/*
 * Turns each mouse press, touch start and wheel turn inside the area into one `activity` signal,
 * and never accepts the event. Presses on child items arrive through the child filter, and presses
 * and touches on the bare area arrive through its own handlers. Wheel turns arrive through a
 * filter on the window, which is moved to the new window whenever the item changes scene. `notice`
 * drops a second report of the same event, so an event seen on more than one of these paths counts
 * once.
 */
#include "activity_area.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace pv {

ActivityArea::ActivityArea(QQuickItem* parent) : QQuickItem(parent) {
    setFiltersChildMouseEvents(true);
    // Presses on the bare background reach the area itself; it passes them on unaccepted.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void ActivityArea::notice(const QEvent* event) {
    const auto* pointer = static_cast<const QPointerEvent*>(event);
    // The timestamp is compared as well, so that a new event that happens to get a freed event's
    // address still counts.
    if (event == lastSeen_ && pointer->timestamp() == lastTimestamp_)
        return;
    lastSeen_ = event;
    lastTimestamp_ = pointer->timestamp();
    emit activity();
}

bool ActivityArea::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    Q_UNUSED(item);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        notice(event);
        break;
    default:
        break;
    }
    // False lets the child handle the press as if it had not been filtered.
    return false;
}

void ActivityArea::mousePressEvent(QMouseEvent* event) {
    notice(event);
    // Ignoring the press lets it go on to the items beneath the area.
    event->ignore();
}

void ActivityArea::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        // The old window stops reporting before the new one is watched.
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = value.window;
        if (watchedWindow_)
            watchedWindow_->installEventFilter(this);
    }
    QQuickItem::itemChange(change, value);
}

bool ActivityArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && isVisible()) {
        const QPointF at = static_cast<QWheelEvent*>(event)->position();
        // A turn under a pop-up that covers the area is not counted.
        if (contains(mapFromScene(at)) && !overlayCovers(at))
            notice(event);
    }
    return QQuickItem::eventFilter(watched, event);
}

bool ActivityArea::overlayCovers(const QPointF& scenePoint) const {
    if (!window())
        return false;
    for (QQuickItem* layer : window()->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* shown : layer->childItems())
            if (shown->isVisible() && shown->contains(shown->mapFromScene(scenePoint)))
                return true;
    }
    return false;
}

void ActivityArea::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchBegin)
        notice(event);
    event->ignore();
}

} // namespace pv
