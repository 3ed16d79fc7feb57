#include "widgets/led_dial_painter.h"

#include "widgets/arc_painter.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace pv::dial {

namespace {

QImage transparentImage(QSizeF logicalSize, qreal dpr) {
    QImage image((logicalSize * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Half the side of the square image that holds a disc of the given radius and its outline.
double discHalfSide(double radius) {
    return std::ceil(radius + 2.0);
}

} // namespace

double LedDialPainter::glowMargin(double radius) {
    // The widest glow is the lit accent segment at full flash.
    const double width = 1.4 * kRingWidth * radius * 1.5;
    const double sigma = 12.0 * 2.4;
    const double beyond = (kRingRadius - 1.0) * radius + width / 2.0 + kBlurReach * sigma;
    return std::ceil(std::max(beyond, 0.0)) + 2.0;
}

void LedDialPainter::paintRing(QPainter& p, QPointF c, const DialFace& face, RingPart part) {
    // The wheel disc covers everything inside its rim.
    const double hidden = kWheelRadius * face.radius;
    for (int i = 0; i < face.beats; ++i) {
        const bool lit = i == face.currentBeat;
        if ((part == RingPart::Resting && lit) || (part == RingPart::Lit && !lit))
            continue;
        const SegmentLook look = segmentLook(face, i);
        if (look.glow)
            paintArcStroke(p, c, *look.glow, hidden);
        if (look.core)
            paintArcStroke(p, c, *look.core, hidden);
        paintArcStroke(p, c, look.body, hidden);
    }
}

void LedDialPainter::paintWheel(QPainter& p, QPointF c, const DialFace& face) {
    const double W = kWheelRadius * face.radius;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor::fromRgba(kOutline), 1.5));
    p.setBrush(QColor::fromRgba(kWheelFill));
    p.drawEllipse(c, W, W);
    for (const Tick& t : wheelTicks(face)) {
        QPen pen(t.color, t.width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const QPointF dir(std::cos(t.angle), std::sin(t.angle));
        p.drawLine(c + dir * t.outer, c + dir * t.inner);
    }
}

void LedDialPainter::paintKnobRing(QPainter& p, QPointF c, const DialFace& face) {
    const double hidden = kKnobRadius * face.radius;
    for (const ArcStroke& s : knobRing(face))
        paintArcStroke(p, c, s, hidden);
}

void LedDialPainter::paintKnobBody(QPainter& p, QPointF c, const DialFace& face) {
    const double K = kKnobRadius * face.radius;
    p.setRenderHint(QPainter::Antialiasing, true);
    // Lit from the upper left: the gradient's centre sits at (-0.25, -0.35) of the disc's
    // box, its radius 1.1 of the disc's.
    QRadialGradient body(c + QPointF(-0.25 * K, -0.35 * K), 1.1 * K);
    body.setColorAt(0.0, QColor::fromRgba(kKnobLight));
    body.setColorAt(1.0, QColor::fromRgba(kKnobDark));
    p.setPen(QPen(QColor::fromRgba(kOutline), 2.0));
    p.setBrush(body);
    p.drawEllipse(c, K, K);
    const double angle = -0.28 * kPi;
    const QPointF dot = c + QPointF(std::cos(angle), std::sin(angle)) * (0.72 * K);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kIndicator));
    const double r = 0.035 * face.radius;
    p.drawEllipse(dot, r, r);
}

void LedDialPainter::paint(QPainter& p, QSizeF area, const DialFace& face, qreal dpr) {
    const QPointF c(area.width() / 2.0, area.height() / 2.0);

    const RingKey ringKey{face.radius,        face.beats,   face.currentBeat,
                          face.levels,        face.warning, face.playLevel,
                          face.accent.rgba(), area,         dpr};
    if (!(ringKey == ringKey_)) {
        ring_ = transparentImage(area, dpr);
        QPainter rp(&ring_);
        paintRing(rp, c, face, RingPart::Resting);
        ringKey_ = ringKey;
    }

    const double wheelHalf = discHalfSide(kWheelRadius * face.radius);
    const WheelKey wheelKey{face.radius, face.rotation, face.accent.rgba(), dpr};
    if (!(wheelKey == wheelKey_)) {
        wheel_ = transparentImage(QSizeF(2 * wheelHalf, 2 * wheelHalf), dpr);
        QPainter wp(&wheel_);
        paintWheel(wp, QPointF(wheelHalf, wheelHalf), face);
        wheelKey_ = wheelKey;
    }

    const double knobHalf = discHalfSide(kKnobRadius * face.radius);
    const KnobKey knobKey{face.radius, dpr};
    if (!(knobKey == knobKey_)) {
        knob_ = transparentImage(QSizeF(2 * knobHalf, 2 * knobHalf), dpr);
        QPainter kp(&knob_);
        paintKnobBody(kp, QPointF(knobHalf, knobHalf), face);
        knobKey_ = knobKey;
    }

    p.drawImage(QRectF(QPointF(0, 0), area), ring_);
    paintRing(p, c, face, RingPart::Lit);
    p.drawImage(c - QPointF(wheelHalf, wheelHalf), wheel_);
    paintKnobRing(p, c, face);
    p.drawImage(c - QPointF(knobHalf, knobHalf), knob_);
}

} // namespace pv::dial
