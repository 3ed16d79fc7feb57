#include "audio/tone_synth.h"

#include <QTest>
#include <cmath>

using namespace pv;
using namespace pv::ClickSynth;

class TestPopper : public QObject {
    Q_OBJECT
private slots:
    void shape_data() {
        QTest::addColumn<int>("pops");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("silentFrom");
        QTest::addColumn<int>("silentTo"); // first sample that sounds again
        // Before the first pop at 0.05 s (its first sample is still 0: the attack starts there).
        QTest::addRow("half hour") << 1 << 88200 << 0 << 2206;
        QTest::addRow("no pops counts as one") << 0 << 88200 << 0 << 2206;
        // Between the end of the first pop (0.14 s) and the second at 0.42 s: the rustle
        // waits until 0.5 s.
        QTest::addRow("full hour") << 2 << 105840 << 6174 << 18523;
    }
    // Length, the position of the pops, a peak of exactly 0.5, and the same sound every time.
    void shape() {
        QFETCH(int, pops);
        QFETCH(int, samples);
        QFETCH(int, silentFrom);
        QFETCH(int, silentTo);
        const Samples s = renderPopper(pops);
        QCOMPARE(int(s.size()), samples);
        for (int i = silentFrom; i < silentTo; ++i)
            QVERIFY2(s[size_t(i)] == 0.0, qPrintable(QString::number(i)));
        QVERIFY(s[size_t(silentTo)] != 0.0);
        double peak = 0;
        for (double v : s)
            peak = std::max(peak, std::abs(v));
        QCOMPARE(peak, 0.5);

        const QByteArray wav = buildPopperWav(pops);
        QCOMPARE(wav.size(), headerSize + 2 * samples);
        QVERIFY(wav == buildPopperWav(pops));
    }

    void twoPopsDifferFromOne() {
        QVERIFY(buildPopperWav(1) != buildPopperWav(2).left(headerSize + 2 * 88200));
    }
};

QTEST_GUILESS_MAIN(TestPopper)
#include "test_popper.moc"
