/*
 * Checks the click synthesiser down to exact sample counts and values: measure lengths and WAV
 * headers, click starts on a rounded grid, swing, voice gains, PCM encoding, the noise generator
 * and duration parsing. Helpers in the anonymous namespace read header fields and samples straight
 * from the encoded bytes, render one reference click per timbre, and find click starts by gaps of
 * silence. Several tests check one result two ways, such as clickOffset against the rendered
 * onsets, or the fast stage builder against encoding a full render.
 */
#include "audio/click_synth.h"
#include "core/async.h"

#include <QTest>
#include <cstring>

using namespace pv;
using namespace pv::ClickSynth;

namespace {

// Copies four bytes in host byte order, which matches the WAV's little-endian fields on a
// little-endian host.
quint32 le32(const QByteArray& b, int at) {
    quint32 v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

qint16 pcm(const QByteArray& wav, qint64 i) {
    qint16 v;
    // Sample i lies after the header, two bytes per sample, so this reads mono 16-bit data only.
    std::memcpy(&v, wav.constData() + headerSize + 2 * i, 2);
    return v;
}

// One click of a timbre at gain 1, as the renderer adds it.
Samples shape(ClickTimbre timbre) {
    // Buffer of exactly one click's length, with the click at offset 0, so index i is the click's
    // i-th sample.
    Samples s(sineLength, 0.0);
    addTimbre(s, 0, timbre, 1.0);
    return s;
}

// Start samples of the clicks in a buffer: a click begins with sin(0) = 0, so its first
// audible sample follows the start by one.
QList<qint64> onsets(const Samples& s) {
    QList<qint64> found;
    // Starting far in the past makes a nonzero first sample, even at index 0 or 1, count as a new
    // click.
    qint64 quietSince = -1000;
    for (qint64 i = 0; i < qint64(s.size()); ++i) {
        if (s[size_t(i)] != 0.0) {
            // A new click needs more than 500 samples since the last nonzero one, so clicks closer
            // than that merge into one onset.
            if (i - quietSince > 500)
                found << i - 1;
            quietSince = i;
        }
    }
    return found;
}

MeasureSound quarters(int bpm, int beats) {
    MeasureSound m;
    m.bpm = bpm;
    m.beats = beats;
    // Every beat gets level 1 (normal) except the first, which gets 3 (accent).
    m.levels = Levels(beats, 1);
    m.levels[0] = 3;
    return m;
}

} // namespace

// Qt Test slots, each a separate test; the ones ending in _data supply rows for the slot of the
// same name.
class TestClickSynth : public QObject {
    Q_OBJECT
private slots:
    void measureSizeAndHeader_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("samples");
        // Samples are 44100·60·beats/bpm, rounded: 130 bpm gives 81415.38, so 81415; 12/8 at 20
        // bpm counts each of the 12 beats at that tempo.
        QTest::addRow("120 bpm 4/4") << 120 << 4 << 88200;
        QTest::addRow("130 bpm 4/4") << 130 << 4 << 81415;
        QTest::addRow("400 bpm 1/4") << 400 << 1 << 6615;
        QTest::addRow("20 bpm 12/8") << 20 << 12 << 1587600;
    }
    void measureSizeAndHeader() {
        QFETCH(int, bpm);
        QFETCH(int, beats);
        QFETCH(int, samples);
        QCOMPARE(samplesPerMeasure(beats, bpm), samples);
        const QByteArray wav = buildMeasureWav(quarters(bpm, beats));
        QCOMPARE(wav.size(), 44 + 2 * samples);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // The RIFF size field counts everything after its first 8 bytes: the 36 remaining header
        // bytes plus the data.
        QCOMPARE(le32(wav, 4), quint32(2 * samples + 36));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        const char fmt[] = {16, 0, 0,          0,    1,    0, 1, 0, 0x44, (char)0xAC,
                            0,  0, (char)0x88, 0x58, 0x01, 0, 2, 0, 16,   0};
        QCOMPARE(wav.mid(16, 20), QByteArray(fmt, 20));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(le32(wav, 40), quint32(2 * samples));
    }

    void clicksSitAtExactSamples() {
        // Beat length at 130 bpm is 20353.85 samples; rounding k times it gives 20354, 40708
        // (40707.69) and 61062 (61061.54), not multiples of a rounded beat.
        QCOMPARE(onsets(renderStep(quarters(130, 4), 1)), (QList<qint64>{0, 20354, 40708, 61062}));
        // Three measures: every measure starts at a multiple of the rounded measure length.
        QCOMPARE(onsets(renderStep(quarters(130, 4), 3)),
                 (QList<qint64>{0, 20354, 40708, 61062, 81415, 101769, 122123, 142477, 162830,
                                183184, 203538, 223892}));
    }

    void pulsePlacement_data() {
        QTest::addColumn<int>("pulses");
        QTest::addColumn<double>("swing");
        QTest::addColumn<QList<int>>("offsets"); // at 60 BPM one beat is 44,100 samples
        QTest::addRow("eighths straight") << 2 << 0.5 << QList<int>{0, 22050};
        // 0.6667 of a 44100-sample beat puts the off-beat eighth at 29400.
        QTest::addRow("eighths shuffle") << 2 << 0.6666666666666666 << QList<int>{0, 29400};
        QTest::addRow("eighths 0.75") << 2 << 0.75 << QList<int>{0, 33075};
        // Swing applies within each half beat: 0.75·22050 = 16537.5 rounds up to 16538, and 22050
        // + 16537.5 to 38588.
        QTest::addRow("sixteenths 0.75") << 4 << 0.75 << QList<int>{0, 16538, 22050, 38588};
        QTest::addRow("triplets ignore swing") << 3 << 0.75 << QList<int>{0, 14700, 29400};
        QTest::addRow("quintuplets ignore swing")
            << 5 << 0.7 << QList<int>{0, 8820, 17640, 26460, 35280};
        QTest::addRow("thirty-seconds ignore swing")
            << 8 << 0.75 << QList<int>{0, 5513, 11025, 16538, 22050, 27563, 33075, 38588};
    }
    void pulsePlacement() {
        QFETCH(int, pulses);
        QFETCH(double, swing);
        QFETCH(QList<int>, offsets);
        QList<int> actual;
        for (int k = 0; k < pulses; ++k)
            actual << clickOffset(0, k, pulses, 60, swing);
        QCOMPARE(actual, offsets);
        // The renderer places them there too (swing above the limit is clamped to 0.75).
        MeasureSound m = quarters(60, 1);
        m.pulses = pulses;
        // With 0.9 the render must still land where clickOffset put the pulses for 0.75.
        m.swing = swing == 0.75 ? 0.9 : swing;
        QList<qint64> expected;
        for (int o : offsets)
            expected << o;
        QCOMPARE(onsets(renderStep(m, 1)), expected);
    }

    // Every voice at its gain: accent full, secondary 55 % of the accent volume, normal
    // 85 %, subdivision 45 %, mute silent with its subdivision pulse kept; volumes clamped.
    void voicesAndGains() {
        MeasureSound m;
        m.bpm = 60;
        m.beats = 5;
        m.pulses = 2;
        m.levels = {3, 2, 1, 0, 7};
        m.accentVolume = 0.8;
        // Gains must then equal 0.85 of full volume for normal beats.
        m.normalVolume = 1.5; // clamped to 1
        m.subVolume = 0.6;
        m.accentTimbre = ClickTimbre::wood;
        m.normalTimbre = ClickTimbre::beepMid;
        m.subTimbre = ClickTimbre::tick;
        const Samples s = renderStep(m, 1);
        struct Expect {
            qint64 at;
            ClickTimbre timbre;
            double gain;
        };
        // Secondary and mute levels use the accent timbre; at gain 0 the expected samples are all
        // zero.
        const Expect expected[] = {
            {0, ClickTimbre::wood, 0.8},
            {44100, ClickTimbre::wood, 0.55 * 0.8},
            {88200, ClickTimbre::beepMid, 1.0 * 0.85},
            {132300, ClickTimbre::wood, 0.0},
            {176400, ClickTimbre::wood, 0.0}, // a level outside 0..3 is mute
        };
        for (const Expect& e : expected) {
            const Samples one = shape(e.timbre);
            // Points inside each click; QCOMPARE on doubles is fuzzy, so small rounding in the mix
            // still passes.
            for (int i : {1, 7, 100, 2000})
                QCOMPARE(s[size_t(e.at + i)], e.gain * one[size_t(i)]);
        }
        const Samples tick = shape(ClickTimbre::tick);
        for (int beat = 0; beat < 5; ++beat)
            QCOMPARE(s[size_t(beat * 44100 + 22050 + 3)], 0.6 * 0.45 * tick[3]);
    }

    void silentAndCyclicLevels() {
        MeasureSound m = quarters(120, 4);
        m.pulses = 4;
        m.accentVolume = m.normalVolume = m.subVolume = 0.0;
        const QByteArray silent = buildMeasureWav(m);
        QCOMPARE(silent.size(), 44 + 2 * 88200);
        // With every volume at 0 the data section must be all zero bytes, not merely quiet.
        QVERIFY(silent.mid(44) == QByteArray(2 * 88200, '\0'));

        // A short list repeats: [3, 0] over four beats mutes beats 1 and 3.
        MeasureSound cyc = quarters(120, 4);
        // Beat b takes level index b modulo 2: beat 2 gets 3 again and sounds at 44100.
        cyc.levels = {3, 0};
        QCOMPARE(onsets(renderStep(cyc, 1)), (QList<qint64>{0, 44100}));
    }

    void encodeClipsAndRounds() {
        const QByteArray wav = encodeWav({1.3, -1.3, 0.5, -0.5, 1.0, -1.0, 0.0});
        // Values clip to ±1 and scale by 32767, so -1.3 gives -32767, not -32768; 0.5 gives
        // 16383.5, rounded away from zero to 16384.
        const qint16 expected[] = {32767, -32767, 16384, -16384, 32767, -32767, 0};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(pcm(wav, i), expected[i]);
    }

    void identicalTicksAndStages() {
        Samples s(20000, 0.0);
        addTimbre(s, 100, ClickTimbre::tick, 0.7);
        addTimbre(s, 10000, ClickTimbre::tick, 0.7);
        // A click's samples do not depend on where in the buffer it starts.
        for (int i = 0; i < sineLength; ++i)
            QCOMPARE(s[size_t(100 + i)], s[size_t(10000 + i)]);

        MeasureSound m = quarters(137, 7);
        m.pulses = 3;
        const QByteArray one = buildMeasureWav(m);
        const QByteArray three = buildStepWav(m, 3);
        const int n = (one.size() - 44) / 2;
        QCOMPARE((three.size() - 44) / 2, 3 * n);
        for (int k = 0; k < 3; ++k)
            QVERIFY(three.mid(44 + 2 * n * k, 2 * n) == one.mid(44));
    }

    // The stage renderer mixes two measures and copies the rest; it must sound exactly
    // like mixing every measure, including clicks that ring on into the next measure.
    void stageEqualsMixingEveryMeasure_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<int>("pulses");
        QTest::addColumn<double>("swing");
        QTest::addColumn<int>("measures");
        QTest::addRow("400 bpm 12/8 thirty-seconds") << 400 << "twelveEight" << 8 << 0.5 << 5;
        QTest::addRow("300 bpm 4/4 swung sixteenths") << 300 << "fourFour" << 4 << 0.75 << 4;
        QTest::addRow("400 bpm 1/4 septuplets") << 400 << "oneFour" << 7 << 0.5 << 9;
        QTest::addRow("60 bpm 3/4 quarters") << 60 << "threeFour" << 1 << 0.5 << 2;
    }
    void stageEqualsMixingEveryMeasure() {
        QFETCH(int, bpm);
        QFETCH(QString, meter);
        QFETCH(int, pulses);
        QFETCH(double, swing);
        QFETCH(int, measures);
        // Dereferences the lookup, so every meter name in the rows must exist.
        const TimeSignature ts = *timeSignatureByName(meter);
        MeasureSound m;
        m.bpm = bpm;
        m.beats = beats(ts);
        m.levels = defaultLevels(ts);
        m.pulses = pulses;
        m.swing = swing;
        m.accentTimbre = ClickTimbre::tick;
        m.subTimbre = ClickTimbre::wood;
        const QByteArray fast = buildStepWav(m, measures);
        const QByteArray reference = encodeWav(renderStep(m, measures));
        QCOMPARE(fast.size(), reference.size());
        // Only the header must match exactly; samples may differ by one step below.
        QCOMPARE(fast.left(44), reference.left(44));
        // Sums taken in another order may differ in the last bit, never by more.
        for (qint64 i = 0; i < (fast.size() - 44) / 2; ++i)
            QVERIFY2(std::abs(pcm(fast, i) - pcm(reference, i)) <= 1,
                     qPrintable(QString::number(i)));
    }

    // The first values of the noise burst follow the documented generator, whose right
    // shift sees the untruncated left shift.
    void noiseSequence() {
        Samples s(3, 0.0);
        addNoise(s, 0, 1.0);
        quint64 x = 0x9E3779B9u;
        for (int i = 0; i < 3; ++i) {
            const quint64 a = x ^ (x << 13);
            const quint64 b = a ^ (a >> 17);
            // Each step runs in 64 bits and truncates to 32 bits only at the end, as the comment
            // above describes.
            x = (b ^ (b << 5)) & 0xffffffffu;
            // Sample i is the noise value mapped to [-1, 1], times an exponential decay over
            // i/44100 seconds.
            QCOMPARE(s[size_t(i)], std::exp(-(i / 44100.0) * 320) * ((x / 4294967295.0) * 2 - 1));
        }
        // The textbook 32-bit variant differs from the first value on.
        quint32 y = 0x9E3779B9u;
        y ^= y << 13;
        y ^= y >> 17;
        y ^= y << 5;
        QVERIFY(s[0] != (y / 4294967295.0) * 2 - 1);
    }

    void countInAndPreview() {
        const QByteArray countIn = buildCountInWav(3, 100);
        // Three beats of 0.6 s at 100 bpm: 3·0.6·44100 = 79380 samples.
        QCOMPARE((countIn.size() - 44) / 2, 79380);
        Samples s(79380, 0.0);
        for (int i = 0; i < 3; ++i)
            addSine(s, nearest(i * 0.6 * 44100), 0.6, 90, 660);
        QCOMPARE(countIn, encodeWav(s));
        // 15435 samples is 0.35 s.
        QCOMPARE((buildPreviewWav(ClickTimbre::wood).size() - 44) / 2, 15435);
    }

    void callerErrors() {
        MeasureSound m = quarters(120, 4);
        m.levels.clear();
        // Each of these builds throws Error rather than producing a WAV: empty levels, zero
        // measures, zero bpm.
        QVERIFY_THROWS_EXCEPTION(Error, buildMeasureWav(m));
        m = quarters(120, 4);
        QVERIFY_THROWS_EXCEPTION(Error, buildStepWav(m, 0));
        m.bpm = 0;
        QVERIFY_THROWS_EXCEPTION(Error, buildMeasureWav(m));
    }

    void wavDuration_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<qint64>("micros");
        // Input shorter than the 44-byte header reports one second instead of failing.
        QTest::addRow("too short") << QByteArray(43, '\0') << qint64(1'000'000);
        QTest::addRow("empty data") << ClickSynth::encodeWav({}) << qint64(0);
        QTest::addRow("one measure")
            << ClickSynth::buildMeasureWav(MeasureSound{}) << qint64(2'000'000);
        // One sample is 1/44100 s, 22.68 µs, reported as 23.
        QTest::addRow("one sample rounds up") << ClickSynth::encodeWav({0.0}) << qint64(23);
        QByteArray zeroRate = ClickSynth::encodeWav({0.0});
        // Zeroes the 4 bytes at offset 28, the byte rate, so the duration cannot be divided out
        // and the one-second value comes back.
        zeroRate.replace(28, 4, QByteArray(4, '\0'));
        QTest::addRow("no byte rate") << zeroRate << qint64(1'000'000);
    }
    void wavDuration() {
        QFETCH(QByteArray, wav);
        QFETCH(qint64, micros);
        QCOMPARE(ClickSynth::wavDuration(wav), micros);
    }
};

QTEST_GUILESS_MAIN(TestClickSynth)
#include "test_click_synth.moc"
