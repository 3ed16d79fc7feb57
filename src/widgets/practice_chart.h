#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class QPainter;

namespace pv::chart {

// The plot inside the chart's own rectangle: room for the minute labels on the left and the
// axis labels underneath.
constexpr double kMarginLeft = 34.0;
constexpr double kMarginRight = 4.0;
constexpr double kMarginTop = 6.0;
constexpr double kMarginBottom = 20.0;
// The scale reaches 15 % above the largest value and never below half an hour, so a week of
// a few minutes does not fill the plot as if it were a week of hours.
constexpr double kHeadroomPercent = 115.0;
constexpr double kMinYMax = 30.0;
// A highlighted point closer than this to the top gets its label underneath.
constexpr double kLabelBelowWithin = 34.0;

struct Mark {
    int index = 0;
    QString label;
};

struct Label {
    QRectF rect;
    QString text;
    // Where the text sits in its rectangle when it is drawn wider than it was measured.
    Qt::Alignment align = Qt::AlignCenter;
};

struct GridLine {
    double y = 0.0;
    Label label;
};

struct AxisLine {
    double x = 0.0;
    Label label;
};

struct Highlight {
    QPointF point;
    QRectF box; // the dark box behind the label
    Label label;
};

// Where everything of one drawing goes, in the chart's coordinates.
struct Geometry {
    QRectF plot;
    double yMax = kMinYMax;
    QList<QPointF> points; // empty: nothing is drawn
    QList<GridLine> grid;  // bottom, middle, top
    QList<AxisLine> axis;
    std::optional<Highlight> highlight;
};

// The size a text takes in a given font.
using Measure = std::function<QSizeF(const QString&)>;

// The chart of `values` (minutes) in a rectangle of `size`. `axisText` measures the small
// grid and axis labels, `highlightText` the bold label of the highlighted point. A highlight
// index outside the values is none.
Geometry layout(QSizeF size, const QList<double>& values, const QList<Mark>& marks,
                std::optional<int> highlightIndex, const Measure& axisText,
                const Measure& highlightText);

// Minutes as h:mm, rounded to the whole minute: 75.4 reads 1:15.
QString minutesLabel(double minutes);

struct Style {
    QColor accent;
    QColor gridLine;
    QColor labelText;
    QColor highlightText;
    QColor highlightBox;
    QFont axisFont;
    QFont highlightFont;
    bool showDots = false;
};

// Style with the theme's colours and the chart's two fonts.
Style defaultStyle();
// Paints a laid-out chart.
void paint(QPainter& painter, const Geometry& geometry, const Style& style);
// The layout measured with the style's fonts.
Geometry layout(QSizeF size, const QList<double>& values, const QList<Mark>& marks,
                std::optional<int> highlightIndex, const Style& style);

} // namespace pv::chart

namespace pv {

// The practice chart of the statistics page: minutes per day or per week as a glowing line
// over a gradient, with its scale, grid and labels, dots on the year chart and the week's
// best day marked. It keeps no data of its own beyond what it is given and repaints only
// when something it shows changed.
class PracticeChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY chartChanged)
    // Each {index, label}.
    Q_PROPERTY(QVariantList marks READ marks WRITE setMarks NOTIFY chartChanged)
    Q_PROPERTY(bool showDots READ showDots WRITE setShowDots NOTIFY chartChanged)
    // -1 for none.
    Q_PROPERTY(int highlightIndex READ highlightIndex WRITE setHighlightIndex NOTIFY chartChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY chartChanged)

public:
    explicit PracticeChart(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QList<double> values() const { return values_; }
    void setValues(const QList<double>& values);
    QVariantList marks() const;
    void setMarks(const QVariantList& marks);
    bool showDots() const { return style_.showDots; }
    void setShowDots(bool on);
    int highlightIndex() const { return highlightIndex_; }
    void setHighlightIndex(int index);
    QColor accentColor() const { return style_.accent; }
    void setAccentColor(const QColor& color);

    // The drawing for the current size and data.
    chart::Geometry geometry() const;

signals:
    void chartChanged();

private:
    void changed();

    QList<double> values_;
    QList<chart::Mark> marks_;
    int highlightIndex_ = -1;
    chart::Style style_;
};

} // namespace pv
