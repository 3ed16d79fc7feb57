#pragma once

#include "widgets/theme.h"

#include <QColor>
#include <QList>
#include <QRgb>

#include <array>
#include <optional>
#include <vector>

// What the LED dial paints, as plain values: geometry, colours and strokes for one frame.
// The painter only turns these into pixels, so every decision here is testable on its own.
namespace pv::dial {

constexpr QRgb kCyan = theme::accent;
constexpr QRgb kOrange = theme::warning;
constexpr QRgb kWheelFill = theme::buttonFill;
constexpr QRgb kMinorTick = theme::outlineVariant;
constexpr QRgb kProgressTrack = theme::containerHighest;
// Colours only the dial uses.
constexpr QRgb kDimSegment = 0xFF39414B;
constexpr QRgb kSecondarySegment = 0xFF49525E;
constexpr QRgb kDarkEnd = 0xFF1E262C;
constexpr QRgb kOutline = 0xFF15181D;
constexpr QRgb kKnobLight = 0xFF2B313A;
constexpr QRgb kKnobDark = 0xFF1E2329;
constexpr QRgb kIndicator = 0xFF181C21;

constexpr double kPi = 3.14159265358979323846;

// Proportions of the dial, as fractions of its half width R.
constexpr double kRingRadius = 0.955;
constexpr double kRingWidth = 0.055;
constexpr double kWheelRadius = 0.8;
constexpr double kKnobRingRadius = 0.6;
constexpr double kKnobRadius = 0.565;
// Half side of a bloom's square beyond its radius, in pixels; the glow program assumes it.
constexpr double kBloomMargin = 125.0;
// A dial turned by one BPM turns its wheel by 10 degrees.
constexpr double kRotationPerBpm = kPi / 18.0;

// Everything one frame of the dial depends on.
struct DialFace {
    double radius = 170.0; // R, half the side of the dial
    int beats = 4;
    int currentBeat = -1;
    QList<int> levels;
    bool warning = false;    // orange mode
    double progress = -1.0;  // below 0: none
    double playLevel = 0.0;  // 1 while sound plays
    double flash = 0.0;      // beat flash, 0..1
    bool glowShader = false; // the glow program is available and draws the blooms
    QColor accent = QColor::fromRgba(kCyan);
    double rotation = 0.0; // tick wheel, radians

    bool hasProgress() const { return progress >= 0.0; }
};

// A stroke along a circle centred on the dial centre. Angles are canvas angles (0 at
// 3 o'clock, clockwise positive). The colour already carries the stroke's opacity.
struct ArcStroke {
    double radius = 0.0;
    double start = 0.0;
    double sweep = 2.0 * kPi; // a full circle when 2 pi or more
    double width = 0.0;
    QColor color;
    double blur = 0.0; // sigma of a normal blur, pixels; 0 = crisp
    bool roundCap = false;

    bool isFullCircle() const { return sweep >= 2.0 * kPi - 1e-9; }
};

// Linear mix of all four channels, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);

// The lit accent colour: the accent dimmed toward the dark end, then brightened toward
// white while sound plays. It is the same all round the ring.
QColor litAccent(const QColor& accent, double dim, double playLevel);

double ringGap(int beats);
double segmentPitch(int beats);
// Canvas angle where segment index begins; segment 0 begins just right of 12 o'clock.
double segmentStart(int index, int beats);
double segmentSweep(int beats);
// The accent level of a beat; a list too short for the meter counts beat 0 as accent and
// the others as normal.
int levelAt(const QList<int>& levels, int index);

// The strokes of one ring segment, drawn in this order: glow, core, body.
struct SegmentLook {
    bool active = false;
    std::optional<ArcStroke> glow;
    std::optional<ArcStroke> core;
    ArcStroke body;
};
SegmentLook segmentLook(const DialFace& face, int index);

// The inner ring around the knob (drawn over the wheel, under the knob body).
std::vector<ArcStroke> knobRing(const DialFace& face);

// Colour of the knob ring's glow strokes; whitePush only acts in orange mode.
QColor knobGlowColor(const DialFace& face, double whitePush = 0.0);

struct Tick {
    double angle;
    double inner;
    double outer;
    double width;
    QColor color;
};
std::vector<Tick> wheelTicks(const DialFace& face);

// One shader bloom: radius in pixels, angles in radians clockwise from 12 o'clock.
struct Bloom {
    double radius = 0.0;
    double intensity = 0.0;
    double start = 0.0;
    double sweep = 0.0;
    QColor color;
};
std::optional<Bloom> ringBloom(const DialFace& face);
std::optional<Bloom> beatBloom(const DialFace& face);
// The glow program's eleven inputs, in order.
std::array<float, 11> bloomUniforms(const Bloom& bloom, double dialRadius, double playSeconds);

} // namespace pv::dial
