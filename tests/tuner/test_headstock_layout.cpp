#include "tuner/headstock_layout.h"

#include <QTest>

using namespace pv;

Q_DECLARE_METATYPE(pv::TunerInstrument)

namespace {

bool near(double a, double b) {
    return qAbs(a - b) < 1e-3;
}

} // namespace

// Where the headstock's pegs, head and strings go, for the sizes the page gives it.
class TestHeadstockLayout : public QObject {
    Q_OBJECT
private slots:
    // Strings 1-based, each column top to bottom: the lowest string is the lowest peg on
    // the left, string 1 the lowest peg on the right.
    void pegsPerColumn_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        QTest::addRow("4 strings") << 4 << QList<int>{3, 4} << QList<int>{2, 1};
        QTest::addRow("5-string bass: three on the left")
            << 5 << QList<int>{3, 4, 5} << QList<int>{2, 1};
        QTest::addRow("6 strings") << 6 << QList<int>{4, 5, 6} << QList<int>{3, 2, 1};
        QTest::addRow("7 strings") << 7 << QList<int>{4, 5, 6, 7} << QList<int>{3, 2, 1};
        QTest::addRow("8 strings") << 8 << QList<int>{5, 6, 7, 8} << QList<int>{4, 3, 2, 1};
    }
    void pegsPerColumn() {
        QFETCH(int, count);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QList<int> gotLeft(left.size()), gotRight(right.size());
        for (int i = 0; i < count; ++i) {
            const PegSlot slot = pegSlot(i, count);
            QList<int>& column = slot.left ? gotLeft : gotRight;
            QVERIFY(slot.row >= 0 && slot.row < column.size());
            column[slot.row] = i + 1;
            QCOMPARE(stringAtPeg(slot.left, slot.row, count), i);
        }
        QCOMPARE(gotLeft, left);
        QCOMPARE(gotRight, right);

        // Drawn the same way: left pegs left of the centre and right pegs right of it, each
        // column running down the head in the order above.
        const HeadstockLayout l = layoutHeadstock(560, 400, TunerInstrument::guitar, count);
        for (int row = 0; row < left.size(); ++row) {
            const QPointF peg = l.pegCentres[left[row] - 1];
            QVERIFY(peg.x() < l.centreX);
            if (row > 0)
                QVERIFY(peg.y() > l.pegCentres[left[row - 1] - 1].y());
        }
        for (int row = 0; row < right.size(); ++row) {
            const QPointF peg = l.pegCentres[right[row] - 1];
            QVERIFY(peg.x() > l.centreX);
            if (row > 0)
                QVERIFY(peg.y() > l.pegCentres[right[row - 1] - 1].y());
        }
    }

    void geometry_data() {
        QTest::addColumn<TunerInstrument>("instrument");
        QTest::addColumn<int>("count");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<double>("neck");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("nut");
        QTest::addColumn<double>("headWidth");
        QTest::addColumn<double>("pegSize");
        QTest::addColumn<int>("probe"); // a string whose peg is checked
        QTest::addColumn<QPointF>("peg");
        QTest::addColumn<double>("nutFirst"); // where string 1 crosses the nut
        QTest::addColumn<double>("nutLast");  // and the lowest string

        // The neck stub stops at 44 px, the head at 240 px wide, the pegs at 56 px; the
        // top-left peg sits on the slanted edge.
        QTest::addRow("guitar 6, top left peg")
            << TunerInstrument::guitar << 6 << QSizeF(560, 400) << 44.0 << 6.0 << 352.0 << 240.0
            << 56.0 << 3 << QPointF(203.00578, 42) << 366.4 << 193.6;
        QTest::addRow("guitar 6, lowest string at the bottom left")
            << TunerInstrument::guitar << 6 << QSizeF(560, 400) << 44.0 << 6.0 << 352.0 << 240.0
            << 56.0 << 5 << QPointF(166.3815, 306) << 366.4 << 193.6;
        QTest::addRow("guitar 6, string 1 at the bottom right")
            << TunerInstrument::guitar << 6 << QSizeF(560, 400) << 44.0 << 6.0 << 352.0 << 240.0
            << 56.0 << 0 << QPointF(393.6185, 306) << 366.4 << 193.6;
        QTest::addRow("bass narrower")
            << TunerInstrument::bass << 5 << QSizeF(560, 400) << 44.0 << 6.0 << 352.0 << 206.4
            << 56.0 << 0 << QPointF(280 + (123.84 + 82.56 * 300 / 346) / 2, 306.0) << 354.304
            << 205.696;
        // The ukulele's head is shorter and centred in the height.
        QTest::addRow("ukulele") << TunerInstrument::ukulele << 4 << QSizeF(560, 400) << 44.0
                                 << 71.74 << 286.26 << 168.0 << 56.0 << 3
                                 << QPointF(203.20492, 240.26) << 340.48 << 219.52;
        QTest::addRow("short area: neck 12 %%, pegs no smaller than 38")
            << TunerInstrument::guitar << 8 << QSizeF(560, 200) << 24.0 << 6.0 << 172.0 << 240.0
            << 38.0 << 7 << QPointF(170.6988, 135) << 366.4 << 193.6;
        QTest::addRow("narrow area: head 44 %% of the width")
            << TunerInstrument::guitar << 6 << QSizeF(300, 400) << 44.0 << 6.0 << 352.0 << 132.0
            << 56.0 << 0 << QPointF(212.49017, 306) << 197.52 << 102.48;
    }
    void geometry() {
        QFETCH(TunerInstrument, instrument);
        QFETCH(int, count);
        QFETCH(QSizeF, area);
        QFETCH(double, neck);
        QFETCH(double, top);
        QFETCH(double, nut);
        QFETCH(double, headWidth);
        QFETCH(double, pegSize);
        QFETCH(int, probe);
        QFETCH(QPointF, peg);
        QFETCH(double, nutFirst);
        QFETCH(double, nutLast);
        const HeadstockLayout l = layoutHeadstock(area.width(), area.height(), instrument, count);
        QVERIFY2(near(l.neckHeight, neck), qPrintable(QString::number(l.neckHeight)));
        QVERIFY2(near(l.headTop, top), qPrintable(QString::number(l.headTop)));
        QVERIFY2(near(l.nutY, nut), qPrintable(QString::number(l.nutY)));
        QVERIFY2(near(l.headWidth, headWidth), qPrintable(QString::number(l.headWidth)));
        QVERIFY(near(l.topWidth, 0.6 * headWidth));
        QVERIFY(near(l.centreX, area.width() / 2));
        QVERIFY2(near(l.pegSize, pegSize), qPrintable(QString::number(l.pegSize)));
        QCOMPARE(l.count(), count);
        const QPointF got = l.pegCentres[probe];
        QVERIFY2(near(got.x(), peg.x()) && near(got.y(), peg.y()),
                 qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
        QVERIFY2(near(l.nutX.first(), nutFirst), qPrintable(QString::number(l.nutX.first())));
        QVERIFY2(near(l.nutX.last(), nutLast), qPrintable(QString::number(l.nutX.last())));
    }

    // The page can be laid out before it has a size; nothing divides by zero.
    void emptyAreaHasNoNaN() {
        const HeadstockLayout l = layoutHeadstock(0, 0, TunerInstrument::ukulele, 4);
        for (const QPointF& p : l.pegCentres)
            QVERIFY(qIsFinite(p.x()) && qIsFinite(p.y()));
        QVERIFY(qIsFinite(l.brandY()));
    }
};

QTEST_APPLESS_MAIN(TestHeadstockLayout)
#include "test_headstock_layout.moc"
