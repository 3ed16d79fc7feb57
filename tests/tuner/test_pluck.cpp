#include "audio/tone_synth.h"
#include "tuner/tuner_model.h"

#include <QTest>
#include <cmath>

using namespace pv;
using namespace pv::ClickSynth;

namespace {

// The strongest frequency near `expected` over one second of the tone's steady part: the
// peak of its Hann-windowed spectrum, found on a grid a quarter of a bin wide and then by
// golden-section search. Decay and fades do not move the peak of a single partial.
double measuredFrequency(const Samples& tone, double expected) {
    const qint64 from = sampleRate / 5; // past the attack
    const qint64 count = std::min<qint64>(sampleRate, qint64(tone.size()) - pluckFadeOut - from);
    std::vector<double> windowed(static_cast<size_t>(count));
    for (qint64 k = 0; k < count; ++k)
        windowed[size_t(k)] =
            tone[size_t(from + k)] * (0.5 - 0.5 * std::cos(twoPi * double(k) / double(count)));
    const auto magnitude = [&](double f) {
        // The spectrum at f, with the phasor turned by a rotation per sample.
        const double step = twoPi * f / sampleRate;
        const double c = std::cos(step), s = std::sin(step);
        double re = 1, im = 0, sumRe = 0, sumIm = 0;
        for (double x : windowed) {
            sumRe += x * re;
            sumIm -= x * im;
            const double r = re * c - im * s;
            im = re * s + im * c;
            re = r;
        }
        return std::hypot(sumRe, sumIm);
    };
    const double span = expected * (std::exp2(20.0 / 1200) - 1); // ±20 cents
    const double grid = 0.25 * sampleRate / double(count);
    double best = expected, bestMagnitude = 0;
    for (double f = expected - span; f <= expected + span; f += grid)
        if (const double m = magnitude(f); m > bestMagnitude) {
            best = f;
            bestMagnitude = m;
        }
    double lo = best - grid, hi = best + grid;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    while (hi - lo > expected * 1e-6) {
        const double a = hi - golden * (hi - lo), b = lo + golden * (hi - lo);
        if (magnitude(a) < magnitude(b))
            lo = a;
        else
            hi = b;
    }
    return (lo + hi) / 2;
}

} // namespace

class TestPluck : public QObject {
    Q_OBJECT
private slots:
    void delayLength_data() {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("length");
        QTest::addRow("low E at 440") << freqOf(40, 440) << 535;
        QTest::addRow("A4") << 440.0 << 100;
        QTest::addRow("just above Nyquist") << 22051.0 << 2;
        QTest::addRow("far above") << 1e9 << 2;
        QTest::addRow("1 Hz") << 1.0 << 44100;
        QTest::addRow("below 1 Hz") << 0.25 << 44100;
        QTest::addRow("zero") << 0.0 << 44100;
    }
    void delayLength() {
        QFETCH(double, frequency);
        QFETCH(int, length);
        QCOMPARE(pluckDelayLength(frequency), length);
    }

    // Every string of every tuning, at every concert pitch, sounds at the pitch the page reads
    // out: a loop that rounded the period to whole samples, or lost half a sample to the
    // average, went sharp by up to 13 cents.
    void pitchMatchesReadout_data() {
        QTest::addColumn<int>("instrument");
        QTest::addColumn<int>("note");
        for (TunerInstrument instrument : allInstruments) {
            QList<int> notes;
            for (const StringCountTunings& count : tuningsByInstrument(instrument))
                for (const Tuning& tuning : count.tunings)
                    for (int note : tuning.midiNotes)
                        if (!notes.contains(note))
                            notes.append(note);
            for (int note : notes)
                QTest::addRow("%s %s", qPrintable(instrumentName(instrument)),
                              qPrintable(noteName(note)))
                    << int(instrument) << note;
        }
    }
    void pitchMatchesReadout() {
        QFETCH(int, instrument);
        QFETCH(int, note);
        const PluckParameters p = pluckParameters(TunerInstrument(instrument));
        for (int ref : refPitchChoices) {
            const double expected = freqOf(note, ref);
            const Samples tone = renderPluck(p.brightness, p.seconds, p.decaySeconds, expected);
            const double cents = 1200 * std::log2(measuredFrequency(tone, expected) / expected);
            QVERIFY2(std::abs(cents) <= 0.5, qPrintable(QStringLiteral("%1 at A4 = %2 Hz: %3 cents")
                                                            .arg(noteName(note))
                                                            .arg(ref)
                                                            .arg(cents, 0, 'f', 3)));
        }
    }

    // The same parameters give the same bytes on every call: the noise is seeded.
    void seededAndSized() {
        const PluckParameters bass = pluckParameters(TunerInstrument::bass);
        const double low = freqOf(28, 440);
        const QByteArray a = buildPluckWav(bass.brightness, bass.seconds, bass.decaySeconds, low);
        const QByteArray b = buildPluckWav(bass.brightness, bass.seconds, bass.decaySeconds, low);
        QCOMPARE(a.size(), headerSize + 2 * 220500);
        QVERIFY(a == b);
        QVERIFY(a !=
                buildPluckWav(bass.brightness, bass.seconds, bass.decaySeconds, freqOf(33, 440)));
    }

    // An all-zero excitation gives silence, not a division by zero.
    void brightnessZeroIsSilent() {
        const Samples s = renderPluck(0.0, 0.5, 4.0, 110.0);
        QCOMPARE(s.size(), size_t(22050));
        for (double v : s)
            QCOMPARE(v, 0.0);
    }

    void fades_data() {
        QTest::addColumn<double>("seconds");
        QTest::addRow("guitar length") << 4.2;
        QTest::addRow("shorter than both fades") << 0.05; // 2,205 samples: every one fades out
    }
    // Fade-in over 88 samples (the first is 0), fade-out over the last 2,205 (the last is
    // 1/2,205 of its unfaded value); in a short tone both apply to the same samples.
    void fades() {
        QFETCH(double, seconds);
        const Samples raw = pluckString(0.55, seconds, 4.0, 196.0);
        const Samples out = renderPluck(0.55, seconds, 4.0, 196.0);
        const qint64 n = qint64(out.size());
        QCOMPARE(n, nearest(seconds * sampleRate));
        double peak = 0;
        for (double v : raw)
            peak = std::max(peak, std::abs(v));
        auto unfaded = [&](qint64 m) { return raw[size_t(m)] * 0.5 / peak; };
        auto fadeIn = [&](qint64 m) { return m < 88 ? double(m) / 88 : 1.0; };
        auto fadeOut = [&](qint64 m) { return m >= n - 2205 ? double(n - m) / 2205 : 1.0; };
        QCOMPARE(out[0], 0.0);
        for (qint64 m :
             {qint64(1), qint64(44), qint64(87), qint64(88), n / 2, n - 2206, n - 2205, n - 1}) {
            if (m < 0 || m >= n)
                continue;
            QVERIFY2(qAbs(out[size_t(m)] - unfaded(m) * fadeIn(m) * fadeOut(m)) < 1e-12,
                     qPrintable(QString::number(m)));
        }
        QVERIFY(qAbs(out[size_t(n - 1)] - unfaded(n - 1) / 2205) < 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestPluck)
#include "test_pluck.moc"
