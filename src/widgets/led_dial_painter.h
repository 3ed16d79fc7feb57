#pragma once

#include "widgets/led_dial_look.h"

#include <QImage>
#include <QPointF>

class QPainter;

namespace pv::dial {

// Paints the dial's four drawn layers (beat ring, tick wheel, knob ring, knob body) around a
// centre. The layers that do not follow the beat flash are kept as images and rebuilt only
// when their inputs change: a frame while the flash moves paints just the lit segment and
// the knob ring between image copies; without a flash, a new beat paints the ring over one.
class LedDialPainter {
public:
    // How far the glow of a dial of radius R reaches beyond its square, in pixels.
    static double glowMargin(double radius);

    // Paints the dial centred in area (logical pixels); caches are made at devicePixelRatio.
    void paint(QPainter& painter, QSizeF area, const DialFace& face, qreal devicePixelRatio);

    // The layers one by one, uncached, in painting order. The ring can leave out the lit
    // segment (drawn per frame) or draw only it.
    enum class RingPart { All, Resting, Lit };
    static void paintRing(QPainter& painter, QPointF centre, const DialFace& face, RingPart part);
    static void paintWheel(QPainter& painter, QPointF centre, const DialFace& face);
    static void paintKnobRing(QPainter& painter, QPointF centre, const DialFace& face);
    static void paintKnobBody(QPainter& painter, QPointF centre, const DialFace& face);

private:
    struct RingKey {
        double radius = -1;
        int beats = 0;
        int currentBeat = 0;
        QList<int> levels;
        bool warning = false;
        double playLevel = 0;
        QRgb accent = 0;
        double half = 0;
        qreal dpr = 0;
        bool operator==(const RingKey&) const = default;
    };
    struct WheelKey {
        double radius = -1;
        double rotation = 0;
        QRgb accent = 0;
        qreal dpr = 0;
        bool operator==(const WheelKey&) const = default;
    };
    struct KnobKey {
        double radius = -1;
        qreal dpr = 0;
        bool operator==(const KnobKey&) const = default;
    };

    struct HubKey {
        double radius = -1;
        double rotation = 0;
        bool warning = false;
        double playLevel = 0;
        double progress = 0;
        QRgb accent = 0;
        bool glowShader = false;
        qreal dpr = 0;
        bool operator==(const HubKey&) const = default;
    };

    RingKey ringKey_;
    HubKey hubKey_;
    WheelKey wheelKey_;
    KnobKey knobKey_;
    QImage ring_;
    QImage wheel_;
    QImage knob_;
    QImage hub_; // wheel, knob ring and knob in one, between flashes
};

} // namespace pv::dial
