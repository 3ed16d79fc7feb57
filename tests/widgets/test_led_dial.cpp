/*
 * Checks the dial's pure logic with no window: how LedDialState turns drags and wheel notches into
 * tempo requests and wheel rotation, and how the free geometry and look functions turn a DialFace
 * into ring angles, segment strokes, knob-ring arcs and bloom parameters. Each test builds a state
 * or a face, calls one function, and compares the result to hand-worked numbers. Drag tests feed
 * every accepted value back as the next call's current value, so the tests depend on the call
 * order panStart, then panUpdate.
 */
#include "widgets/led_dial_look.h"
#include "widgets/led_dial_state.h"

#include <QTest>

#include <cmath>

using namespace pv;
using namespace pv::dial;

// These declarations let QTest::addColumn and QFETCH carry std::optional<int> and DialFace as row
// values; without them the data rows would not compile.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(pv::dial::DialFace)

namespace {

// The tempo range handed to panUpdate and scroll; the limit rows below stop at exactly these
// values.
constexpr int kMin = 20;
constexpr int kMax = 400;

// Rows state angles in degrees, while rotation and the geometry helpers return radians measured
// against kPi from the included headers.
double toDegrees(double radians) {
    return radians * 180.0 / kPi;
}

// Colours compared to within one step of 8-bit rounding.
bool sameColor(const QColor& a, const QColor& b) {
    // Colours built through float alpha or mix() can land one 8-bit step away from the code's
    // result, so each channel may differ by 1.
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1 && std::abs(a.alpha() - b.alpha()) <= 1;
}

// Builds an expected colour: the theme colour with its alpha replaced, as the muted and
// idle-orange rows need.
QColor withAlpha(QRgb rgb, double alpha) {
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(alpha));
    return c;
}

// The baseline face, a 4/4 dial of radius 170 with an accented downbeat (level 3) and plain beats
// (level 1). The bloom test derives its radii from this 170; every other field keeps the DialFace
// default until a test sets it.
DialFace fourFour() {
    DialFace face;
    face.radius = 170.0;
    face.beats = 4;
    face.levels = {3, 1, 1, 1};
    return face;
}

} // namespace

// Each private slot is one test; a slot whose name ends in _data supplies the rows that the slot
// of the same name without the suffix fetches.
class TestLedDial : public QObject {
    Q_OBJECT
private slots:
    // Drags: the caller takes every requested value, as the metronome tab does.
    void drag_data() {
        QTest::addColumn<int>("startValue");
        QTest::addColumn<QList<double>>("moves");
        QTest::addColumn<int>("endValue");
        QTest::addColumn<double>("turnDegrees");
        QTest::addColumn<int>("requests");

        // Negative dy is upward. These rows fix the scale at 7 px per BPM and 10 degrees of wheel
        // turn per BPM: -70 px gives +10 BPM and 100 degrees.
        QTest::addRow("70 px up from 120") << 120 << QList<double>{-70} << 130 << 100.0 << 1;
        QTest::addRow("70 px down from 120") << 120 << QList<double>{70} << 110 << -100.0 << 1;
        // Fractions accumulate: ten moves of 0.7 px add up to one BPM.
        QTest::addRow("slow drag") << 120 << QList<double>(10, -0.7) << 121 << 10.0 << 1;
        // 3 px is less than half a BPM: the wheel turns, the tempo stays.
        QTest::addRow("below half a step") << 120 << QList<double>{-3} << 120 << 3.0 / 7 * 10 << 0;
        // Stopped at 400; pushing on turns the wheel no further and requests nothing.
        QTest::addRow("beyond the top") << 395 << QList<double>{-70, -70, -14} << 400 << 50.0 << 1;
        // 140 px down from 22 would reach 2, but the value clamps at 20 and the wheel turns only
        // for the 2 BPM actually moved, -20 degrees.
        QTest::addRow("below the bottom") << 22 << QList<double>{140} << 20 << -20.0 << 1;
        // After overshooting to 400, the 14 px back count from the limit rather than from the
        // overshoot: 400 - 2 = 398, and the 20 and -20 degrees cancel to 0.
        QTest::addRow("back from the limit") << 398 << QList<double>{-70, 14} << 398 << 0.0 << 2;
    }
    void drag() {
        QFETCH(int, startValue);
        QFETCH(QList<double>, moves);
        QFETCH(int, endValue);
        QFETCH(double, turnDegrees);
        QFETCH(int, requests);

        LedDialState state;
        int value = startValue;
        int requested = 0;
        // The drag must start before any update; the fractional position accumulates from here.
        state.panStart(value);
        for (double dy : moves) {
            // Only a returned value is adopted, mimicking a caller that accepts every request.
            if (const std::optional<int> next = state.panUpdate(dy, value, kMin, kMax)) {
                // A request that merely repeats the current value would be a wasted signal, so
                // none may equal it.
                QVERIFY(*next != value);
                value = *next;
                ++requested;
            }
        }
        QCOMPARE(value, endValue);
        QCOMPARE(requested, requests);
        // Summed fractional moves such as ten times 0.7 px are not exact in floating point, hence
        // a tolerance instead of QCOMPARE.
        QVERIFY2(std::abs(toDegrees(state.rotation()) - turnDegrees) < 1e-9,
                 qPrintable(QString::number(toDegrees(state.rotation()))));
    }

    // A dial whose caller ignores the value (the trainer) still turns its wheel, and keeps
    // requesting the dragged tempo.
    void dragWithACallerThatIgnoresTheValue() {
        LedDialState state;
        state.panStart(120);
        // The passed value stays 120, yet the request follows the drag: -14 px is +2, and a
        // further -7 px is +3 from the drag start, giving 123.
        QCOMPARE(state.panUpdate(-14, 120, kMin, kMax), std::optional<int>(122));
        QCOMPARE(state.panUpdate(-7, 120, kMin, kMax), std::optional<int>(123));
        // The state keeps its own dragged position, independent of what the caller stored.
        QCOMPARE(state.dragValue(), 123.0);
    }

    void wheel_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QPointF>("angleDelta");
        QTest::addColumn<std::optional<int>>("requested");
        QTest::addColumn<double>("turnDegrees");

        // One notch of 120 angle units is one BPM and 10 degrees of turn.
        QTest::addRow("up") << 120 << QPointF(0, 120) << std::optional<int>(121) << 10.0;
        QTest::addRow("down") << 120 << QPointF(0, -120) << std::optional<int>(119) << -10.0;
        // At a limit nothing is requested and the wheel does not turn.
        QTest::addRow("up at 400") << 400 << QPointF(0, 120) << std::optional<int>() << 0.0;
        QTest::addRow("down at 400") << 400 << QPointF(0, -120) << std::optional<int>(399) << -10.0;
        QTest::addRow("down at 20") << 20 << QPointF(0, -120) << std::optional<int>() << 0.0;
        // A horizontal-only delta still changes the tempo, with positive x acting as a step down.
        QTest::addRow("horizontal only")
            << 120 << QPointF(120, 0) << std::optional<int>(119) << -10.0;
        // One notch is one BPM however far the wheel reports it turned.
        QTest::addRow("fast spin") << 120 << QPointF(0, 960) << std::optional<int>(121) << 10.0;
    }
    void wheel() {
        QFETCH(int, value);
        QFETCH(QPointF, angleDelta);
        QFETCH(std::optional<int>, requested);
        QFETCH(double, turnDegrees);

        LedDialState state;
        QCOMPARE(state.scroll(angleDelta, value, kMin, kMax), requested);
        // Wheel steps are whole multiples of 10 degrees, so an exact comparison is used here.
        QCOMPARE(toDegrees(state.rotation()), turnDegrees);
    }

    void ringGeometry_data() {
        QTest::addColumn<int>("beats");
        QTest::addColumn<double>("gapDegrees");
        QTest::addColumn<QList<double>>("startDegrees");

        // Segment 0 begins half a gap right of 12 o'clock (-90 degrees on the canvas).
        QTest::addRow("4/4") << 4 << 7.0 << QList<double>{-86.5, 3.5, 93.5, 183.5};
        // Start of segment i is -90 + gap/2 + i * 360/beats: for 3/4, -86.5 + 120 = 33.5. The gap
        // is 7 degrees up to 8 beats and 4 degrees at 9 and 12.
        QTest::addRow("3/4") << 3 << 7.0 << QList<double>{-86.5, 33.5, 153.5};
        QTest::addRow("8 beats") << 8 << 7.0 << QList<double>{-86.5, -41.5, 3.5};
        QTest::addRow("9/8") << 9 << 4.0 << QList<double>{-88.0, -48.0, -8.0};
        QTest::addRow("12/8") << 12 << 4.0 << QList<double>{-88.0, -58.0, -28.0, 2.0};
        QTest::addRow("one beat") << 1 << 7.0 << QList<double>{-86.5};
    }
    void ringGeometry() {
        QFETCH(int, beats);
        QFETCH(double, gapDegrees);
        QFETCH(QList<double>, startDegrees);

        QCOMPARE(toDegrees(ringGap(beats)), gapDegrees);
        // The sweep is the beat's share of the circle minus one gap, e.g. 90 - 7 = 83 for 4/4.
        QVERIFY(std::abs(toDegrees(segmentSweep(beats)) - (360.0 / beats - gapDegrees)) < 1e-9);
        for (int i = 0; i < startDegrees.size(); ++i)
            QVERIFY2(std::abs(toDegrees(segmentStart(i, beats)) - startDegrees[i]) < 1e-9,
                     qPrintable(QString("segment %1").arg(i)));
    }

    void levels_data() {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("expected");
        // levelAt returns the listed level where the index exists; otherwise beat 0 falls back to
        // 3 and every other beat to 1.
        QTest::addRow("complete") << QList<int>{0, 2, 3, 1} << QList<int>{0, 2, 3, 1};
        // Right after a meter change the list may still belong to the old meter.
        QTest::addRow("short") << QList<int>{2, 3} << QList<int>{2, 3, 1, 1};
        QTest::addRow("empty") << QList<int>{} << QList<int>{3, 1, 1, 1};
    }
    void levels() {
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, expected);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(levelAt(levels, i), expected[i]);
    }

    // Each row: which strokes a segment gets and in what colour.
    void segmentColours_data() {
        QTest::addColumn<DialFace>("face");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("body");
        QTest::addColumn<bool>("hasGlow");
        QTest::addColumn<bool>("hasCore");

        const QColor cyan = QColor::fromRgba(kCyan);
        // litAccent's second argument at 0 gives the lit colour and at 0.5 the idle downbeat's
        // colour; both rows below compare against these.
        const QColor litIdle = litAccent(cyan, 0.0, 0.0);
        const QColor dimAccent = litAccent(cyan, 0.5, 0.0);

        DialFace idle = fourFour();
        // At rest the downbeat alone keeps a glow stroke; plain beats get only a body.
        QTest::addRow("idle downbeat keeps its soft glow")
            << idle << 0 << dimAccent << true << false;
        QTest::addRow("idle normal beat")
            << idle << 1 << QColor::fromRgba(kDimSegment) << false << false;

        DialFace lit = fourFour();
        // Only a lit downbeat gets the white core; a lit plain beat gets glow without core.
        lit.currentBeat = 0;
        QTest::addRow("lit downbeat") << lit << 0 << litIdle << true << true;
        lit.currentBeat = 2;
        QTest::addRow("lit normal beat") << lit << 2 << litIdle << true << false;

        DialFace orange = fourFour();
        // In warning mode every unlit segment, downbeat included, is orange at 0.25 alpha with no
        // glow.
        orange.warning = true;
        orange.currentBeat = 1;
        QTest::addRow("orange lit") << orange << 1 << QColor::fromRgba(kOrange) << true << false;
        QTest::addRow("orange downbeat idle")
            << orange << 0 << withAlpha(kOrange, 0.25) << false << false;
        QTest::addRow("orange normal idle")
            << orange << 2 << withAlpha(kOrange, 0.25) << false << false;

        DialFace levels = fourFour();
        // Level 2 maps to the secondary colour, level 0 to the dim colour at 0.3 alpha.
        levels.levels = {3, 2, 0, 1};
        QTest::addRow("secondary")
            << levels << 1 << QColor::fromRgba(kSecondarySegment) << false << false;
        QTest::addRow("muted") << levels << 2 << withAlpha(kDimSegment, 0.3) << false << false;

        // While sound plays, plain segments lean 10 % toward cyan (alpha included) and the
        // lit accent toward white by 10 %.
        DialFace playing = fourFour();
        // The resting downbeat's expected colour is cyan halved toward kDarkEnd, then leaned 10 %
        // toward white.
        playing.levels = {3, 2, 0, 1};
        playing.playLevel = 1.0;
        playing.currentBeat = 3;
        QTest::addRow("playing, muted")
            << playing << 2 << mix(withAlpha(kDimSegment, 0.3), cyan, 0.1) << false << false;
        QTest::addRow("playing, secondary")
            << playing << 1 << mix(QColor::fromRgba(kSecondarySegment), cyan, 0.1) << false
            << false;
        QTest::addRow("playing, lit normal")
            << playing << 3 << mix(cyan, Qt::white, 0.1) << true << false;
        QTest::addRow("playing, resting downbeat")
            << playing << 0 << mix(mix(cyan, QColor::fromRgba(kDarkEnd), 0.5), Qt::white, 0.1)
            << true << false;

        // A level list shorter than the meter: beat 0 is an accent, the rest normal.
        DialFace shortList = fourFour();
        shortList.beats = 6;
        // A listed level wins over the beat-0 fallback, so beat 0 here is a plain segment.
        shortList.levels = {1, 1, 1};
        QTest::addRow("short list, listed beat 0")
            << shortList << 0 << QColor::fromRgba(kDimSegment) << false << false;
        shortList.levels = {};
        QTest::addRow("empty list, beat 0") << shortList << 0 << dimAccent << true << false;
        QTest::addRow("empty list, beat 5")
            << shortList << 5 << QColor::fromRgba(kDimSegment) << false << false;
    }
    void segmentColours() {
        QFETCH(DialFace, face);
        QFETCH(int, index);
        QFETCH(QColor, body);
        QFETCH(bool, hasGlow);
        QFETCH(bool, hasCore);

        const SegmentLook look = segmentLook(face, index);
        QVERIFY2(sameColor(look.body.color, body),
                 qPrintable(look.body.color.name(QColor::HexArgb) + " vs " +
                            body.name(QColor::HexArgb)));
        QCOMPARE(look.glow.has_value(), hasGlow);
        QCOMPARE(look.core.has_value(), hasCore);
        // No row gives the body stroke a blur; only the glow may be blurred.
        QCOMPARE(look.body.blur, 0.0);
    }

    // The flash widens and blurs the lit segment's glow and brightens its white core.
    void flashGrowsTheLitGlow() {
        DialFace face = fourFour();
        face.currentBeat = 0;
        // Stroke widths scale with kRingWidth times the face radius; at rest the glow is 1.4 and
        // the body 1.15 of it.
        const double c = kRingWidth * face.radius;
        const SegmentLook rest = segmentLook(face, 0);
        QCOMPARE(rest.glow->width, 1.4 * c);
        QCOMPARE(rest.glow->blur, 12.0);
        QCOMPARE(rest.body.width, 1.15 * c);
        face.flash = 1.0;
        const SegmentLook flash = segmentLook(face, 0);
        // A full flash widens the glow by 1.5 and multiplies its blur by 2.4, a product that is
        // not exact in floating point.
        QCOMPARE(flash.glow->width, 1.4 * c * 1.5);
        QVERIFY(std::abs(flash.glow->blur - 12.0 * 2.4) < 1e-9);
        QVERIFY(flash.core->color.alphaF() > rest.core->color.alphaF() + 0.25);
    }

    void knobRingVariants() {
        DialFace face = fourFour();
        // No progress, no glow program: glow, line, and a white flare only while flashing.
        QCOMPARE(knobRing(face).size(), size_t(2));
        face.flash = 0.5;
        QCOMPARE(knobRing(face).size(), size_t(3));
        // The glow program draws this ring itself.
        face.glowShader = true;
        // With the glow program the painter draws no knob ring at all.
        QVERIFY(knobRing(face).empty());
        // Progress: the track always, the painted progress arc only without the program
        // and only once there is progress to show.
        face.progress = 0.25;
        QCOMPARE(knobRing(face).size(), size_t(1));
        face.glowShader = false;
        const std::vector<ArcStroke> strokes = knobRing(face);
        QCOMPARE(strokes.size(), size_t(3));
        // The progress arc starts at 12 o'clock (-pi/2) and sweeps progress times a full turn:
        // 0.25 gives pi/2.
        QCOMPARE(strokes[1].start, -kPi / 2);
        QCOMPARE(strokes[1].sweep, kPi / 2);
        face.progress = 0.0;
        // Zero progress leaves only the track.
        QCOMPARE(knobRing(face).size(), size_t(1));
        face.progress = 1.7; // clamped
        QCOMPARE(knobRing(face)[1].sweep, 2 * kPi);
        // Orange mode turns the ring orange.
        face.progress = -1;
        face.warning = true;
        QVERIFY(sameColor(knobGlowColor(face), QColor::fromRgba(kOrange)));
    }

    void blooms() {
        DialFace face = fourFour();
        // Without the glow program there is no ring bloom.
        QVERIFY(!ringBloom(face));
        face.glowShader = true;
        face.currentBeat = 2;
        // Stopped: the ring rests, and no beat bloom without sound.
        QCOMPARE(ringBloom(face)->intensity, 0.0);
        QCOMPARE(ringBloom(face)->sweep, 2 * kPi);
        QVERIFY(!beatBloom(face));

        face.playLevel = 1.0;
        face.flash = 0.5;
        const Bloom ring = *ringBloom(face);
        QCOMPARE(ring.intensity, 0.7);
        // The ring bloom sits on the knob ring at 0.6 of the radius, the beat bloom on the beat
        // ring at 0.955.
        QCOMPARE(ring.radius, 0.6 * 170);
        const Bloom beat = *beatBloom(face);
        QCOMPARE(beat.intensity, 1.1);
        QCOMPARE(beat.radius, 0.955 * 170);
        // Measured from 12 o'clock here, not from 3 o'clock as the ring is.
        QVERIFY(std::abs(toDegrees(beat.start) - 183.5) < 1e-9);
        QVERIFY(std::abs(toDegrees(beat.sweep) - 83.0) < 1e-9);
        QCOMPARE(beat.color, QColor::fromRgba(kCyan));

        face.currentBeat = -1;
        QVERIFY(!beatBloom(face));
        face.warning = true;
        face.progress = 0.5;
        QCOMPARE(ringBloom(face)->color, QColor::fromRgba(kOrange));
        // In progress mode the ring bloom sweeps only the progress share: 0.5 gives pi.
        QCOMPARE(ringBloom(face)->sweep, kPi);

        // Packs a bloom for the shader: twice the radius given (340 for 170) twice, the bloom
        // radius, the 3.25 passed in, intensity, start, sweep, three colour channels as fractions
        // of 255, and a final 1.
        const std::array<float, 11> u = bloomUniforms(ring, 170.0, 3.25);
        const std::array<float, 11> expected = {340.f,
                                                340.f,
                                                float(0.6 * 170),
                                                3.25f,
                                                0.7f,
                                                0.f,
                                                float(2 * kPi),
                                                float(0x3E / 255.0),
                                                float(0xE7 / 255.0),
                                                float(0xF2 / 255.0),
                                                1.f};
        // The values are floats, so they are compared to 1e-5.
        for (int i = 0; i < 11; ++i)
            QVERIFY2(std::abs(u[i] - expected[i]) < 1e-5, qPrintable(QString::number(i)));
    }
};

// No window is opened in this file, so a GUI-less test main suffices.
QTEST_GUILESS_MAIN(TestLedDial)
#include "test_led_dial.moc"
