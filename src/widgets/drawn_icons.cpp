/*
 * Holds two small painted items. `RadialGlow` fills a disc of radius `discRadius` + `reach` with
 * its colour, at full `peak` alpha inside the inner disc and fading outwards. `HeadstockGlyph`
 * draws a headstock outline with three pegs on each side, on a 24-unit grid scaled to its width.
 * Each setter repaints only when the value really changes.
 */
#include "widgets/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pv {

RadialGlow::RadialGlow(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void RadialGlow::edited() {
    update();
    emit changed();
}

void RadialGlow::setDiscRadius(qreal radius) {
    if (discRadius_ != radius) {
        discRadius_ = radius;
        edited();
    }
}

void RadialGlow::setReach(qreal reach) {
    if (reach_ != reach) {
        reach_ = reach;
        edited();
    }
}

void RadialGlow::setColor(const QColor& color) {
    if (color_ != color) {
        color_ = color;
        edited();
    }
}

void RadialGlow::setPeak(qreal peak) {
    if (peak_ != peak) {
        peak_ = peak;
        edited();
    }
}

void RadialGlow::paint(QPainter* painter) {
    const QPointF c(width() / 2.0, height() / 2.0);
    const qreal outer = discRadius_ + reach_;
    if (outer <= 0)
        return;
    // The focal circle of radius `discRadius` makes stop 0 fall at the disc's edge, so the whole
    // inner disc has the peak colour.
    QRadialGradient glow(c, outer, c, discRadius_);
    const auto at = [this](qreal t) {
        QColor c = color_;
        // Alpha falls as the square: at t = 0.5 it is a quarter of `peak`, and at 0.75 a
        // sixteenth.
        c.setAlphaF(float(peak_ * (1 - t) * (1 - t)));
        return c;
    };
    for (const qreal t : {0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75})
        glow.setColorAt(t, at(t));
    // The rim is forced fully transparent, so the glow has no visible edge.
    glow.setColorAt(1.0, Qt::transparent);
    painter->setPen(Qt::NoPen);
    painter->setBrush(glow);
    painter->drawEllipse(c, outer, outer);
}

HeadstockGlyph::HeadstockGlyph(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void HeadstockGlyph::setColor(const QColor& color) {
    if (color_ != color) {
        color_ = color;
        update();
        emit colorChanged();
    }
}

void HeadstockGlyph::paint(QPainter* painter) {
    // Only the width sets the unit, so the drawing is always 24 units tall, whatever the item's
    // height.
    const qreal u = width() / 24.0;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);

    QPen outline(color_, 1.8 * u);
    outline.setJoinStyle(Qt::RoundJoin);
    painter->setPen(outline);
    QPainterPath head;
    head.moveTo(9 * u, 3 * u);
    head.lineTo(15 * u, 3 * u);
    head.lineTo(16.5 * u, 21 * u);
    head.lineTo(7.5 * u, 21 * u);
    head.lineTo(9 * u, 3 * u);
    painter->drawPath(head);

    painter->setPen(Qt::NoPen);
    painter->setBrush(color_);
    // The pegs are three on each side of the head, at heights 7, 12 and 17.
    for (const qreal x : {4.6, 19.4})
        for (const qreal y : {7.0, 12.0, 17.0})
            painter->drawEllipse(QPointF(x * u, y * u), 1.5 * u, 1.5 * u);

    QPen keys(color_, 1.2 * u);
    keys.setJoinStyle(Qt::BevelJoin);
    painter->setPen(keys);
    painter->setBrush(Qt::NoBrush);
    // Each peg is joined to the head by a short line at its own height.
    for (const qreal y : {7.0, 12.0, 17.0}) {
        painter->drawLine(QPointF(6 * u, y * u), QPointF(8.2 * u, y * u));
        painter->drawLine(QPointF(15.8 * u, y * u), QPointF(18 * u, y * u));
    }
}

} // namespace pv
