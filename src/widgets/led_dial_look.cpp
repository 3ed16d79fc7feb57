/*
 * Turns a DialFace into plain drawing values: colour helpers, segment angles, the strokes of each
 * ring segment and of the knob ring, the wheel's ticks, and the two shader blooms with their
 * uniform block. Each function reads only its arguments, so the painter and the canvas can call
 * them every frame and cache on the face's fields. Segment strokes use canvas angles, with 0 at 3
 * o'clock, while blooms measure from 12 o'clock, so the two differ by a quarter turn.
 */
#include "widgets/led_dial_look.h"

#include <algorithm>
#include <cmath>

namespace pv::dial {

namespace {

QColor withOpacity(QColor c, double opacity) {
    // Scales the colour's own alpha. For example, alpha 0.5 with opacity 0.6 gives 0.3, clamped to
    // 0..1.
    c.setAlphaF(float(std::clamp(c.alphaF() * opacity, 0.0, 1.0)));
    return c;
}

constexpr double degrees(double d) {
    return d * kPi / 180.0;
}

} // namespace

QColor mix(const QColor& a, const QColor& b, double t) {
    // t is clamped, so values outside 0..1 give a or b. Alpha is mixed like the colour channels.
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](float x, float y) { return float(x + (y - x) * t); };
    QColor out;
    out.setRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                lerp(a.alphaF(), b.alphaF()));
    return out;
}

QColor litAccent(const QColor& accent, double dim, double playLevel) {
    // dim 0 keeps the accent and 0.5 moves it halfway to the dark end. A playLevel of 1 then adds
    // 10% white.
    const QColor dimmed = mix(accent, QColor::fromRgba(kDarkEnd), dim);
    return mix(dimmed, Qt::white, 0.1 * playLevel);
}

double ringGap(int beats) {
    // The gap is 7 degrees for up to eight beats and 4 degrees from nine, so crowded rings keep
    // longer segments.
    return beats < 9 ? degrees(7) : degrees(4);
}

double segmentPitch(int beats) {
    // A count below one is treated as one, giving a single full-circle pitch.
    return 2.0 * kPi / std::max(beats, 1);
}

double segmentStart(int index, int beats) {
    // Example for 4 beats at index 1: 90° - 90° + 3.5° = 3.5°, just past 3 o'clock.
    return index * segmentPitch(beats) - kPi / 2.0 + ringGap(beats) / 2.0;
}

double segmentSweep(int beats) {
    // For 4 beats the sweep is 90° - 7° = 83°.
    return segmentPitch(beats) - ringGap(beats);
}

int levelAt(const QList<int>& levels, int index) {
    if (index >= 0 && index < levels.size())
        return levels[index];
    // Missing entries, and negative indexes, read as level 3 for beat 0 and level 1 for any other.
    return index == 0 ? 3 : 1;
}

SegmentLook segmentLook(const DialFace& face, int index) {
    // The ring's stroke width in pixels: 0.055 × 170 = 9.35 at the default radius.
    const double c = kRingWidth * face.radius;
    const double flash = face.flash;
    const int level = levelAt(face.levels, index);
    const bool accent = level == 3;
    const bool orange = face.warning;

    SegmentLook look;
    look.active = index == face.currentBeat;

    ArcStroke arc;
    arc.radius = kRingRadius * face.radius;
    arc.start = segmentStart(index, face.beats);
    arc.sweep = segmentSweep(face.beats);
    arc.roundCap = true;

    // The lit accent colour is drawn at the stroke's opacity; a plain colour keeps its own
    // alpha on top of it.
    QColor color;
    bool plain = false;
    // The colour is chosen by priority: lit beat first, then warning, then accent level, then the
    // plain levels 2, 1 and 0.
    if (look.active) {
        color = orange ? QColor::fromRgba(kOrange) : litAccent(face.accent, 0.0, face.playLevel);
    } else if (orange) {
        color = QColor::fromRgba(kOrange);
        // In warning mode every resting segment is orange at 25% alpha, whatever its level.
        color.setAlphaF(0.25f);
    } else if (accent) {
        color = litAccent(face.accent, 0.5, face.playLevel);
    } else {
        plain = true;
        if (level == 2) {
            color = QColor::fromRgba(kSecondarySegment);
        } else {
            color = QColor::fromRgba(kDimSegment);
            if (level == 0)
                color.setAlphaF(0.3f);
        }
    }
    // While sound plays, plain segments lean 10% toward the accent.
    if (plain && face.playLevel > 0.0)
        color = mix(color, face.accent, 0.1);

    if (look.active) {
        ArcStroke glow = arc;
        // At full flash a lit accent glow is 1.4 × 1.5 = 2.1c wide with a blur of 12 × 2.4 = 28.8,
        // the case glowMargin is sized for.
        glow.width = (accent ? 1.4 : 1.1) * c * (1.0 + 0.5 * flash);
        glow.color = withOpacity(color, accent ? 0.9 : 0.75);
        glow.blur = (accent ? 12.0 : 8.0) * (1.0 + 1.4 * flash);
        look.glow = glow;
        // The white core is drawn only on an accent beat, and not in warning mode.
        if (accent && !orange) {
            ArcStroke core = arc;
            core.width = 0.7 * c;
            core.color = Qt::white;
            core.color.setAlphaF(
                float(std::clamp(0.45 + 0.3 * flash + 0.1 * face.playLevel, 0.0, 1.0)));
            core.blur = 4.0;
            look.core = core;
        }
    } else if (accent && !orange) {
        // A resting accent segment keeps a faint glow of its own.
        ArcStroke glow = arc;
        glow.width = c;
        glow.color = withOpacity(color, 0.55);
        glow.blur = 5.0;
        look.glow = glow;
    }

    look.body = arc;
    // A lit accent segment is 15% wider than the others.
    look.body.width = look.active && accent ? 1.15 * c : c;
    look.body.color = color;
    return look;
}

QColor knobGlowColor(const DialFace& face, double whitePush) {
    if (face.warning)
        return mix(QColor::fromRgba(kOrange), Qt::white, whitePush);
    return litAccent(face.accent, 0.0, face.playLevel);
}

std::vector<ArcStroke> knobRing(const DialFace& face) {
    const double R = face.radius;
    const double flash = face.flash;
    std::vector<ArcStroke> strokes;
    ArcStroke circle;
    circle.radius = kKnobRingRadius * R;

    if (!face.hasProgress()) {
        // With the glow program the shader draws this ring.
        if (face.glowShader)
            return strokes;
        ArcStroke glow = circle;
        // Example at R = 170: the glow is 8.5 px wide at rest and 13.6 px at full flash.
        glow.width = 0.05 * R * (1.0 + 0.6 * flash);
        glow.color = withOpacity(knobGlowColor(face), 0.65 + 0.3 * flash);
        glow.blur = (1.0 + 1.6 * flash) * 10.0;
        strokes.push_back(glow);

        ArcStroke line = circle;
        line.width = 2.5 + 1.5 * flash;
        line.color = withOpacity(knobGlowColor(face, 0.3 * flash), 0.95);
        strokes.push_back(line);

        // The hot white stroke exists only while a flash is under way.
        if (flash > 0.0) {
            ArcStroke hot = circle;
            hot.width = 2.0 + 2.0 * flash;
            hot.color = Qt::white;
            hot.color.setAlphaF(float(std::clamp(0.5 * flash, 0.0, 1.0)));
            hot.blur = 6.0;
            strokes.push_back(hot);
        }
        return strokes;
    }

    // The track is drawn even with the glow program, which draws only the progress arc.
    ArcStroke track = circle;
    track.width = 0.04 * R;
    track.color = QColor::fromRgba(kProgressTrack);
    strokes.push_back(track);

    // Progress 0.25 gives π/2, an arc from 12 o'clock to 3 o'clock.
    const double p = std::clamp(face.progress, 0.0, 1.0) * 2.0 * kPi;
    if (!face.glowShader && p > 0.0) {
        ArcStroke arc = circle;
        arc.start = -kPi / 2.0;
        arc.sweep = p;
        ArcStroke glow = arc;
        glow.width = 0.05 * R * (1.0 + 0.5 * flash);
        glow.color = withOpacity(knobGlowColor(face), 0.6 + 0.3 * flash);
        glow.blur = (1.0 + 1.5 * flash) * 8.0;
        strokes.push_back(glow);
        ArcStroke line = arc;
        line.width = 0.035 * R;
        line.color = withOpacity(knobGlowColor(face), 0.95);
        strokes.push_back(line);
    }
    return strokes;
}

std::vector<Tick> wheelTicks(const DialFace& face) {
    const double W = kWheelRadius * face.radius;
    const QColor major = mix(face.accent, QColor::fromRgba(kDarkEnd), 0.5);
    const QColor minor = QColor::fromRgba(kMinorTick);
    std::vector<Tick> ticks;
    ticks.reserve(36);
    // There are 36 ticks every 10 degrees, turned by the face rotation. Every sixth tick, one per
    // 60 degrees, is major: longer, because it starts at 0.8W rather than 0.86W, and twice as
    // thick.
    for (int i = 0; i < 36; ++i) {
        const bool isMajor = i % 6 == 0;
        ticks.push_back({degrees(i * 10.0) + face.rotation, (isMajor ? 0.8 : 0.86) * W, 0.94 * W,
                         isMajor ? 3.0 : 1.5, isMajor ? major : minor});
    }
    return ticks;
}

std::optional<Bloom> ringBloom(const DialFace& face) {
    if (!face.glowShader)
        return std::nullopt;
    Bloom bloom;
    bloom.radius = kKnobRingRadius * face.radius;
    // Example: playLevel 1 and flash 0.5 give 0.7.
    bloom.intensity = 0.2 * face.playLevel + face.flash;
    bloom.start = 0.0;
    // Without progress the bloom covers the whole ring.
    bloom.sweep = face.hasProgress() ? std::clamp(face.progress, 0.0, 1.0) * 2.0 * kPi : 2.0 * kPi;
    bloom.color = face.warning ? QColor::fromRgba(kOrange) : face.accent;
    return bloom;
}

std::optional<Bloom> beatBloom(const DialFace& face) {
    if (!face.glowShader || face.playLevel <= 0.0 || face.currentBeat < 0)
        return std::nullopt;
    Bloom bloom;
    bloom.radius = kRingRadius * face.radius;
    bloom.intensity = 2.2 * face.flash;
    // This is measured from 12 o'clock, so unlike segmentStart there is no quarter-turn offset.
    // Beat 1 of 4 starts at 90° + 3.5°.
    bloom.start = face.currentBeat * segmentPitch(face.beats) + ringGap(face.beats) / 2.0;
    bloom.sweep = segmentSweep(face.beats);
    bloom.color = face.warning ? QColor::fromRgba(kOrange) : face.accent;
    return bloom;
}

std::array<float, 11> bloomUniforms(const Bloom& bloom, double dialRadius, double playSeconds) {
    // The order is: item width, item height (both the dial side), radius, play time, intensity,
    // start, sweep, then RGB. Alpha is fixed at 1, so the bloom colour's own alpha is dropped.
    return {float(2.0 * dialRadius),
            float(2.0 * dialRadius),
            float(bloom.radius),
            float(playSeconds),
            float(bloom.intensity),
            float(bloom.start),
            float(bloom.sweep),
            bloom.color.redF(),
            bloom.color.greenF(),
            bloom.color.blueF(),
            1.0f};
}

} // namespace pv::dial
