// The mini window's beat lamps as a pure layout: sizes and gaps by the number of beats, the
// row scaled down to fit, the accent levels (also beyond the list) and the sounding beat.
#include "widgets/beat_lamps.h"
#include "widgets/theme.h"

#include <QTest>

using namespace pv;

class TestBeatLamps : public QObject {
    Q_OBJECT
private slots:
    void sizesAndGapsByBeats_data() {
        QTest::addColumn<int>("beats");
        QTest::addColumn<double>("lamp");
        QTest::addColumn<double>("gap");
        QTest::addRow("4/4") << 4 << 22.0 << 10.0;
        QTest::addRow("6/8") << 6 << 22.0 << 10.0;
        QTest::addRow("7/8") << 7 << 17.0 << 5.0;
        QTest::addRow("9/8") << 9 << 17.0 << 5.0;
        QTest::addRow("10/8") << 10 << 14.0 << 5.0;
        QTest::addRow("12/8") << 12 << 14.0 << 5.0;
    }
    void sizesAndGapsByBeats() {
        QFETCH(int, beats);
        QFETCH(double, lamp);
        QFETCH(double, gap);
        // Room enough: nothing is scaled, cells of 1.3 lamps sit `gap` apart, centred.
        const QRectF area(0, 0, 1000, 60);
        const auto lamps = beatlamps::layout(beats, {}, -1, 0, area);
        QCOMPARE(lamps.size(), beats);
        for (const auto& l : lamps) {
            QCOMPARE(l.diameter, lamp);
            QCOMPARE(l.centre.y(), 30.0);
        }
        QCOMPARE(lamps[1].centre.x() - lamps[0].centre.x(), 1.3 * lamp + gap);
        QCOMPARE(lamps.first().centre.x() + lamps.last().centre.x(), area.width());
    }

    // A row wider than its space shrinks as a whole and stays inside it; it never grows.
    void theRowIsScaledDownToFit() {
        const QRectF narrow(20, 0, 150, 40);
        const auto lamps = beatlamps::layout(12, {}, -1, 0, narrow);
        const double scale = 150 / (12 * 1.3 * 14 + 11 * 5);
        QCOMPARE(lamps[0].diameter, 14 * scale);
        QVERIFY(lamps.first().centre.x() - 0.65 * lamps[0].diameter >= narrow.left() - 1e-9);
        QVERIFY(lamps.last().centre.x() + 0.65 * lamps[0].diameter <= narrow.right() + 1e-9);
        // Too low for a whole cell: the height limits it.
        QCOMPARE(beatlamps::layout(4, {}, -1, 0, QRectF(0, 0, 1000, 14.3))[0].diameter, 11.0);
    }

    void levelsAndTheSoundingBeat() {
        const QColor cyan = QColor::fromRgba(theme::accent);
        // A list shorter than the meter: the first beat counts as an accent, the others normal.
        QCOMPARE(beatlamps::levelAt({}, 0), 3);
        QCOMPARE(beatlamps::levelAt({0}, 0), 0);
        QCOMPARE(beatlamps::levelAt({3, 2}, 2), 1);
        const auto resting = beatlamps::layout(4, {3, 2, 1, 0}, -1, 0, QRectF(0, 0, 400, 60));
        QCOMPARE(resting[1].colour, QColor::fromRgba(0xFF49525E));
        QCOMPARE(resting[2].colour, QColor::fromRgba(0xFF39414B));
        QCOMPARE(resting[3].colour, QColor::fromRgba(0xFF262C34));
        QCOMPARE(resting[0].glows.size(), 1); // an accent glows softly at rest
        QVERIFY(resting[1].glows.isEmpty());

        // The sounding accent at full flash: 1.28 lamps, cyan 70 % of the way to white, two
        // cyan glows grown with the flash.
        const auto lit = beatlamps::layout(4, {3, 2, 1, 0}, 0, 1.0, QRectF(0, 0, 400, 60));
        QCOMPARE(lit[0].diameter, 1.28 * 22);
        QCOMPARE(lit[0].colour.red(), qRound(cyan.red() + 0.7 * (255 - cyan.red())));
        QCOMPARE(lit[0].glows.size(), 2);
        QCOMPARE(lit[0].glows[0].blur, 32.0);
        QCOMPARE(lit[0].glows[1].opacity, 0.55);
        QCOMPARE(lit[0].glows[1].spread, 12.0);
        // A sounding normal beat without flash: plain cyan, 1.18 lamps.
        const auto beat = beatlamps::layout(4, {3, 2, 1, 0}, 2, 0.0, QRectF(0, 0, 400, 60));
        QCOMPARE(beat[2].colour, cyan);
        QCOMPARE(beat[2].diameter, 1.18 * 22);
    }
};

QTEST_GUILESS_MAIN(TestBeatLamps)
#include "test_beat_lamps.moc"
