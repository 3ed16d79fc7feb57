#include "widgets/practice_chart.h"
#include "widgets/theme.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

using namespace pv;

namespace {

// Fixed text sizes, so positions do not depend on the fonts installed.
QSizeF axisText(const QString& text) {
    return {5.0 * text.size(), 10.0};
}
QSizeF boldText(const QString& text) {
    return {7.0 * text.size(), 13.0};
}

chart::Geometry layout(QSizeF size, const QList<double>& values, int highlight,
                       const QList<chart::Mark>& marks = {}) {
    return chart::layout(size, values, marks,
                         highlight >= 0 ? std::optional(highlight) : std::nullopt, axisText,
                         boldText);
}

bool near(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

bool near(const QRectF& a, const QRectF& b) {
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

class TestPracticeChart : public QObject {
    Q_OBJECT
private slots:
    // The scale, the first and last points and the highlight's label box. A 338 × 226 chart
    // has a 300 × 200 plot from (34, 6); at 326 high the plot is 300 high.
    void layout_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("highlight");
        QTest::addColumn<double>("yMax");
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<QRectF>("box"); // null: no highlight
        const QSizeF low(338, 226), high(338, 326);
        const double top = (1.0 - 1.0 / 1.15); // the largest value's height from the top
        QTest::addRow("no practice: half an hour of scale, no highlight")
            << low << QList<double>(7, 0.0) << -1 << 30.0 << QStringList{"0m", "15m", "30m"}
            << QPointF(34, 206) << QPointF(334, 206) << QRectF();
        QTest::addRow("largest 43.5 minutes")
            << low << QList<double>{43.5, 10.0} << -1 << 50.025 << QStringList{"0m", "25m", "50m"}
            << QPointF(34, top * 200 + 6) << QPointF(334, (1.0 - 10.0 / 50.025) * 200 + 6)
            << QRectF();
        QTest::addRow("a Monday's single value, its label below near the top")
            << low << QList<double>{75.4} << 0 << 75.4 * 1.15 << QStringList{"0m", "43m", "87m"}
            << QPointF(34, top * 200 + 6) << QPointF(34, top * 200 + 6)
            << QRectF(34, top * 200 + 6 + 9, 36, 17);
        QTest::addRow("the best day mid-week, its label above")
            << high << QList<double>{10.0, 90.0, 20.0} << 1 << 103.5
            << QStringList{"0m", "52m", "104m"} << QPointF(34, (1 - 10 / 103.5) * 300 + 6)
            << QPointF(334, 300.0 * (1 - 20 / 103.5) + 6)
            << QRectF(184 - 18, top * 300 + 6 - 10 - 17, 36, 17);
        QTest::addRow("the best day last, its label kept inside the plot")
            << high << QList<double>{10.0, 20.0, 90.0} << 2 << 103.5
            << QStringList{"0m", "52m", "104m"} << QPointF(34, (1 - 10 / 103.5) * 300 + 6)
            << QPointF(334, top * 300 + 6) << QRectF(298, top * 300 + 6 - 10 - 17, 36, 17);
        QTest::addRow("a highlight past the values is none")
            << low << QList<double>{10.0} << 3 << 30.0 << QStringList{"0m", "15m", "30m"}
            << QPointF(34, (1 - 10 / 30.0) * 200 + 6) << QPointF(34, (1 - 10 / 30.0) * 200 + 6)
            << QRectF();
        QTest::addRow("values that cannot be drawn stand at the bottom")
            << low << QList<double>{-5.0, kNan, kInf, 12.0} << -1 << 30.0
            << QStringList{"0m", "15m", "30m"} << QPointF(34, 206)
            << QPointF(334, (1 - 12 / 30.0) * 200 + 6) << QRectF();
    }
    void layout() {
        QFETCH(QSizeF, size);
        QFETCH(QList<double>, values);
        QFETCH(int, highlight);
        QFETCH(double, yMax);
        QFETCH(QStringList, grid);
        QFETCH(QPointF, first);
        QFETCH(QPointF, last);
        QFETCH(QRectF, box);
        const chart::Geometry g = ::layout(size, values, highlight);
        QCOMPARE(g.points.size(), values.size());
        QVERIFY2(std::abs(g.yMax - yMax) < 1e-9, qPrintable(QString::number(g.yMax)));
        QStringList labels;
        for (const chart::GridLine& line : g.grid)
            labels << line.label.text;
        QCOMPARE(labels, grid);
        QVERIFY2(near(g.points.first(), first),
                 qPrintable(QString("%1, %2").arg(g.points.first().x()).arg(g.points.first().y())));
        QVERIFY(near(g.points.last(), last));
        QCOMPARE(g.highlight.has_value(), !box.isNull());
        if (g.highlight) {
            QVERIFY(near(g.highlight->point, g.points[highlight]));
            QVERIFY2(near(g.highlight->box, box), qPrintable(QString("%1 %2 %3 %4")
                                                                 .arg(g.highlight->box.x())
                                                                 .arg(g.highlight->box.y())
                                                                 .arg(g.highlight->box.width())
                                                                 .arg(g.highlight->box.height())));
            QVERIFY(g.plot.left() <= g.highlight->box.left());
            QVERIFY(g.highlight->box.right() <= g.plot.right() + 1e-9);
        }
    }

    void nothingIsDrawnWithoutRoomOrValues() {
        QVERIFY(::layout({38, 226}, {10, 20}, 1).points.isEmpty());
        QVERIFY(::layout({338, 26}, {10, 20}, 1).points.isEmpty());
        QVERIFY(::layout({338, 226}, {}, -1).points.isEmpty());
        QVERIFY(!::layout({338, 226}, {}, 0).highlight);
    }

    // Minute labels right-aligned 4 pixels left of the plot and centred on their lines; axis
    // labels centred under their value, 4 pixels below the plot, but inside the chart; an
    // index past the end on the last value.
    void labelsSitBesideThePlot() {
        const QList<chart::Mark> marks{{0, "1"}, {5, "6"}, {30, "31"}, {40, "x"}};
        const chart::Geometry g = ::layout({338, 226}, QList<double>(31, 5.0), -1, marks);
        QCOMPARE(g.grid[0].y, 206.0);
        QCOMPARE(g.grid[2].y, 6.0);
        QCOMPARE(g.grid[1].label.rect, QRectF(30 - 15, 106 - 5, 15, 10));
        QList<double> xs;
        for (const chart::AxisLine& line : g.axis)
            xs << line.x;
        QCOMPARE(xs, (QList<double>{34, 84, 334, 334}));
        QCOMPARE(g.axis[1].label.rect, QRectF(84 - 2.5, 210, 5, 10));
        QCOMPARE(g.axis[2].label.rect, QRectF(338 - 10, 210, 10, 10)); // not cut off
    }

    // The last day's label is drawn whole and inside the chart even where the font draws it
    // wider than it was measured (here the layout measures 4 px a character, and "12/13" comes
    // out some 5 px wider at 9 px): not clipped to its box, it grows inwards from the edge.
    void lastAxisLabelIsDrawnWhole() {
        const chart::Style style = chart::defaultStyle();
        const QSize size(200, 120);
        const QString text = QStringLiteral("12/13");
        const chart::Geometry g = chart::layout(
            size, {10, 20, 30}, {{2, text}}, std::nullopt,
            [](const QString& t) { return QSizeF(4.0 * t.size(), 10.0); }, boldText);
        // The columns with ink in the axis label's rows, right of the minute labels.
        const auto inked = [&g](const QImage& image) {
            QList<int> columns;
            for (int x = int(chart::kMarginLeft); x < image.width(); ++x)
                for (int y = int(g.plot.bottom()) + 3; y < image.height(); ++y)
                    if (qAlpha(image.pixel(x, y)) > 0) {
                        columns << x;
                        break;
                    }
            return columns;
        };
        const auto blank = [&size] {
            QImage image(size.width() + 40, size.height(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            return image;
        };
        QImage drawn = blank();
        QPainter painter(&drawn);
        chart::paint(painter, g, style);
        painter.end();
        // The whole text, its end on the chart's edge.
        QImage whole = blank();
        painter.begin(&whole);
        painter.setFont(style.axisFont);
        painter.setPen(style.labelText);
        const qreal width = painter.fontMetrics().horizontalAdvance(text);
        QVERIFY(width > 4.0 * text.size() + 4.0); // wider than measured
        painter.drawText(QPointF(size.width() - width, g.plot.bottom() + 14), text);
        painter.end();

        const QList<int> columns = inked(drawn);
        QVERIFY(!columns.isEmpty());
        QVERIFY2(columns.last() < size.width(), "the label reaches past the chart");
        // Both at the edge; a column more or less where the glyphs fall on other fractions.
        QVERIFY(std::abs(columns.size() - inked(whole).size()) <= 1);
    }

    void minutesLabel_data() {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("text");
        QTest::addRow("an hour and a quarter") << 75.4 << "1:15";
        QTest::addRow("half a minute rounds up to the hour") << 59.5 << "1:00";
        QTest::addRow("under half a minute") << 0.4 << "0:00";
        QTest::addRow("ten hours") << 600.0 << "10:00";
    }
    void minutesLabel() {
        QFETCH(double, minutes);
        QFETCH(QString, text);
        QCOMPARE(chart::minutesLabel(minutes), text);
    }

    // The painting follows the layout: the best day's accent core inside its white ring, and
    // the plot's empty top right corner left dark.
    void paintsTheHighlightWhereTheLayoutPutsIt() {
        QImage image(338, 326, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromRgba(theme::containerLow));
        const chart::Style style = chart::defaultStyle();
        const QList<double> values{10, 90, 20, 0, 0, 0, 0};
        const chart::Geometry g = chart::layout(image.size(), values, {}, 1, style);
        QVERIFY(g.highlight);
        {
            QPainter painter(&image);
            chart::paint(painter, g, style);
        }
        const QPointF centre = g.highlight->point;
        auto pixel = [&](QPointF at) {
            return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
        };
        QCOMPARE(pixel(centre + QPointF(0.5, 0.5)).rgb(), QColor::fromRgba(theme::accent).rgb());
        const QColor ring = pixel(centre + QPointF(0.5, 3.75));
        QVERIFY2(ring.red() > 200 && ring.green() > 200 && ring.blue() > 200,
                 qPrintable(ring.name()));
        QCOMPARE(image.pixelColor(320, 60).rgb(), QColor::fromRgba(theme::containerLow).rgb());
    }
};

QTEST_MAIN(TestPracticeChart)
#include "test_practice_chart.moc"
