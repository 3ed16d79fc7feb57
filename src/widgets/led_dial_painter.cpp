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

// How far from the centre a stroke reaches, its blur and antialiasing included.
double strokeReach(const ArcStroke& s) {
    return s.radius + s.width / 2.0 + (s.blur > 0.0 ? kBlurReach * s.blur : 0.0);
}

// Half the side of the square image that holds every segment but the lit one.
double restingRingHalfSide(const DialFace& face) {
    double reach = 0.0;
    for (int i = 0; i < face.beats; ++i) {
        if (i == face.currentBeat)
            continue;
        const SegmentLook look = segmentLook(face, i);
        for (const std::optional<ArcStroke>& s : {look.glow, look.core, std::optional(look.body)})
            if (s)
                reach = std::max(reach, strokeReach(*s));
    }
    return discHalfSide(reach);
}

double knobRingHalfSide(const std::vector<ArcStroke>& strokes) {
    double reach = 0.0;
    for (const ArcStroke& s : strokes)
        reach = std::max(reach, strokeReach(s));
    return discHalfSide(reach);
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

    // While the flash moves the lit segment, the other segments are kept as an image only
    // as large as they reach, well inside the glow margin the lit segment needs. Without a
    // flash the ring changes only with the beat, and is painted as it is.
    const bool flashing = face.flash != 0.0;
    const double ringHalf = flashing ? restingRingHalfSide(face) : 0.0;
    if (flashing) {
        const RingKey ringKey{face.radius,        face.beats,   face.currentBeat,
                              face.levels,        face.warning, face.playLevel,
                              face.accent.rgba(), ringHalf,     dpr};
        if (!(ringKey == ringKey_)) {
            ring_ = transparentImage(QSizeF(2 * ringHalf, 2 * ringHalf), dpr);
            QPainter rp(&ring_);
            paintRing(rp, QPointF(ringHalf, ringHalf), face, RingPart::Resting);
            ringKey_ = ringKey;
        }
    }
    const auto paintWholeRing = [&] {
        // The lit segment always comes last, over its neighbours' ends.
        if (flashing)
            p.drawImage(c - QPointF(ringHalf, ringHalf), ring_);
        else
            paintRing(p, c, face, RingPart::Resting);
        paintRing(p, c, face, RingPart::Lit);
    };

    // Between flashes the wheel, the knob ring and the knob stay as they are for a whole
    // beat and more, and the ring's glow ends inside the wheel's square: one image holds all
    // three then. While the flash moves the knob ring, it is painted afresh between the
    // wheel's and the knob's own images.
    const double wheelHalf = discHalfSide(kWheelRadius * face.radius);
    const std::vector<ArcStroke> knobStrokes = knobRing(face);
    const bool oneHub = face.flash == 0.0 && knobRingHalfSide(knobStrokes) <= wheelHalf;
    if (oneHub) {
        const HubKey key{face.radius,   face.rotation,      face.warning,    face.playLevel,
                         face.progress, face.accent.rgba(), face.glowShader, dpr};
        if (!(key == hubKey_)) {
            hub_ = transparentImage(QSizeF(2 * wheelHalf, 2 * wheelHalf), dpr);
            QPainter hp(&hub_);
            const QPointF hc(wheelHalf, wheelHalf);
            paintWheel(hp, hc, face);
            paintKnobRing(hp, hc, face);
            paintKnobBody(hp, hc, face);
            hubKey_ = key;
        }
        paintWholeRing();
        p.drawImage(c - QPointF(wheelHalf, wheelHalf), hub_);
        return;
    }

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
    paintWholeRing();
    p.drawImage(c - QPointF(wheelHalf, wheelHalf), wheel_);
    paintKnobRing(p, c, face);
    p.drawImage(c - QPointF(knobHalf, knobHalf), knob_);
}

} // namespace pv::dial
