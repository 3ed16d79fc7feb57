// The button glow as drawn: strongest at the disc's edge, fading quadratically to nothing
// at the reach, and nothing beyond it.
#include "widgets/drawn_icons.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pv;

class TestDrawnIcons : public QObject {
    Q_OBJECT
private slots:
    void glowFadesFromTheDiscEdge_data() {
        QTest::addColumn<double>("distance"); // from the centre, along a horizontal line
        QTest::addColumn<double>("alpha");    // expected, 0..1
        // Disc radius 34, reach 40, peak 0.2: alpha = 0.2 * (1 - t)^2 with t the share of
        // the reach beyond the disc's edge.
        QTest::addRow("disc edge") << 34.5 << 0.2 * (1 - 0.5 / 40) * (1 - 0.5 / 40);
        QTest::addRow("a quarter out") << 44.0 << 0.2 * 0.75 * 0.75;
        QTest::addRow("half way") << 54.0 << 0.2 * 0.25;
        QTest::addRow("beyond the reach") << 76.5 << 0.0;
    }
    void glowFadesFromTheDiscEdge() {
        QFETCH(double, distance);
        QFETCH(double, alpha);
        RadialGlow glow;
        glow.setSize(QSizeF(160, 160));
        glow.setDiscRadius(34);
        glow.setReach(40);
        glow.setColor(QColor(0x3E, 0xE7, 0xF2));
        glow.setPeak(0.2);
        QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        glow.paint(&painter);
        painter.end();
        const QColor pixel = image.pixelColor(int(80 + distance), 80);
        // Eight-bit alpha and the gradient's interpolation between its stops.
        QVERIFY2(std::abs(pixel.alphaF() - alpha) < 0.012,
                 qPrintable(QStringLiteral("%1 at %2").arg(pixel.alphaF()).arg(distance)));
    }
};

QTEST_MAIN(TestDrawnIcons)
#include "test_drawn_icons.moc"
