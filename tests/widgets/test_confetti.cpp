// The confetti's launch and flight as pure functions of a number source and time.
#include "widgets/confetti_burst.h"

#include <QTest>
#include <cmath>

using namespace pv;

class TestConfetti : public QObject {
    Q_OBJECT
private slots:
    // 190 strips, alternately from the left and the right corner, each leaning inwards;
    // the numbers are drawn in the launch order (seven per strip: direction, speed, colour, width,
    // height, spin, angle).
    void launchDrawsEveryStrip() {
        int drawn = 0;
        const auto strips = confetti::launch([&] {
            ++drawn;
            return 0.5; // straight from the lean, middle speed and size
        });
        QCOMPARE(strips.size(), 190);
        QCOMPARE(drawn, 190 * 7);
        QVERIFY(strips[0].fromLeft && !strips[1].fromLeft);
        QVERIFY(strips[0].velocity.x() > 0 && strips[0].velocity.y() < 0);
        QVERIFY(strips[1].velocity.x() < 0 && strips[1].velocity.y() < 0);
        QCOMPARE(std::hypot(strips[0].velocity.x(), strips[0].velocity.y()), 730.0);
        QCOMPARE(strips[0].width, 4.9);
        QCOMPARE(strips[0].height, 13.5);
        QCOMPARE(strips[0].spin, 0.0);
    }

    // The flight: from the corner, drag and gravity, fading after 2.3 s, gone below the
    // area; nothing before the burst.
    void flight_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("opacity");
        QTest::addRow("before") << 0.0 << false << 0.0;
        QTest::addRow("rising") << 0.5 << true << 1.0;
        QTest::addRow("fading") << 2.75 << true << 0.5;
        QTest::addRow("fallen below") << 3.2 << false << 0.0;
    }
    void flight() {
        QFETCH(double, t);
        QFETCH(bool, shown);
        QFETCH(double, opacity);
        confetti::Strip s;
        s.fromLeft = false;
        s.velocity = QPointF(-100, -3000);
        s.angle = 1;
        s.spin = 2;
        const auto pose = confetti::poseAt(s, t, 640, 780);
        QCOMPARE(pose.has_value(), shown);
        if (!pose)
            return;
        const double drag = (1 - std::exp(-1.15 * t)) / 1.15;
        QCOMPARE(pose->centre.x(), 640 - 36 - 100 * drag);
        QCOMPARE(pose->centre.y(), 780 - 20 - 3000 * drag + 460 * t * t * 0.55);
        QCOMPARE(pose->angle, 1 + 2 * t);
        QVERIFY(std::abs(pose->opacity - opacity) < 1e-9);
    }

    // The window-sized drawing surface exists only while a burst flies; an idle burst
    // holds no image.
    void surfaceOnlyInFlight() {
        ConfettiBurst burst;
        burst.setSize(QSizeF(640, 780));
        QVERIFY(!burst.hasSurface());
        burst.setProgress(0.5); // no burst launched yet
        QVERIFY(!burst.hasSurface());
        burst.setProgress(0);
        burst.setShot(1);
        QVERIFY(burst.hasSurface());
        burst.setProgress(0.5);
        QVERIFY(burst.hasSurface());
        burst.setProgress(1);
        QVERIFY(!burst.hasSurface());
        burst.setShot(2);
        QVERIFY(burst.hasSurface());
    }
};

QTEST_MAIN(TestConfetti)
#include "test_confetti.moc"
