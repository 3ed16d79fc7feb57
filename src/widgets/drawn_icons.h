#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace pv {

// A soft glow around a disc, centred in the item: strongest at the disc's edge, fading
// quadratically to nothing `reach` pixels further out. One small image instead of a shape
// module, on every renderer alike.
class RadialGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal discRadius MEMBER discRadius_ WRITE setDiscRadius NOTIFY changed)
    Q_PROPERTY(qreal reach MEMBER reach_ WRITE setReach NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ WRITE setColor NOTIFY changed)
    // The glow's alpha at the disc's edge.
    Q_PROPERTY(qreal peak MEMBER peak_ WRITE setPeak NOTIFY changed)

public:
    explicit RadialGlow(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    void setDiscRadius(qreal radius);
    void setReach(qreal reach);
    void setColor(const QColor& color);
    void setPeak(qreal peak);

signals:
    void changed();

private:
    void edited();

    qreal discRadius_ = 0;
    qreal reach_ = 0;
    QColor color_;
    qreal peak_ = 0;
};

// The small headstock of the tuner chip and the help page, in one colour: the head's
// outline with three pegs and keys a side, on a 24-unit grid over the item's width.
class HeadstockGlyph : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ WRITE setColor NOTIFY colorChanged)

public:
    explicit HeadstockGlyph(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    void setColor(const QColor& color);

signals:
    void colorChanged();

private:
    QColor color_;
};

} // namespace pv
