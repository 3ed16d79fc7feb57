#include "audio/tone_synth.h"
#include "tuner/tuner_model.h"

#include <QTest>
#include <cmath>

using namespace pv;
using namespace pv::ClickSynth;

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
