#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace pv {

// Notices every pointer press, touch and wheel turn on the items inside it, without taking
// anything from them: the practice timer counts these as signs that someone is practising.
// Pop-ups and dialogs live outside it (on the window's overlay), so their presses are not
// seen.
class ActivityArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ActivityArea(QQuickItem* parent = nullptr);

signals:
    void activity();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    // Wheel turns are taken by whatever scrolls without passing the item filter, so they
    // are watched on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void notice(const QEvent* event);
    // A pop-up, dialog or their dimmer lies over this scene point.
    bool overlayCovers(const QPointF& scenePoint) const;
    QPointer<QQuickWindow> watchedWindow_;
    // One report per event, however many items the event passes through on its way.
    const QEvent* lastSeen_ = nullptr;
    quint64 lastTimestamp_ = 0;
};

} // namespace pv
