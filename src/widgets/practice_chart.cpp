#include "widgets/practice_chart.h"

#include "widgets/theme.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace pv::chart {

namespace {

constexpr double kLabelGap = 4.0; // between a label and the plot
constexpr double kHighlightAbove = 10.0;
constexpr double kHighlightBelow = 9.0;
constexpr double kBoxPadX = 4.0;
constexpr double kBoxPadY = 2.0;

// A value that cannot be drawn (not a number, infinite, below zero) stands at the bottom.
double drawable(double v) {
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

QColor withOpacity(QColor c, double opacity) {
    c.setAlphaF(float(std::clamp(c.alphaF() * opacity, 0.0, 1.0)));
    return c;
}

// The glow around the line: the line's 2.5-pixel band blurred by a Gaussian (sigma 2.5,
// reaching about 5 pixels past the band), at 70 %. Nested strokes of one colour, each a
// little wider and each adding opacity towards the middle, follow that falloff in a few
// steps, which costs a handful of strokes instead of an offscreen image and a convolution.
struct GlowLayer {
    double width;
    double opacity;
};
constexpr int kGlowLayers = 6;
constexpr double kGlowBand = 2.5;
constexpr double kGlowSigma = 2.5;
constexpr double kGlowPeak = 0.7;

double phi(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

const std::array<GlowLayer, kGlowLayers>& glowLayers() {
    static const std::array<GlowLayer, kGlowLayers> layers = [] {
        std::array<GlowLayer, kGlowLayers> out{};
        const double half = kGlowBand / 2.0;
        const double reach = half + 2.5 * kGlowSigma;
        auto target = [&](double x) {
            return kGlowPeak * (phi((x + half) / kGlowSigma) - phi((x - half) / kGlowSigma));
        };
        // Layer k covers out to its half-width; between two half-widths the layers from k
        // outward overlap, and together they must give the blurred coverage in the middle of
        // that ring. Solved from the outside in.
        double outside = 0.0; // coverage of the layers wider than the current one
        for (int k = kGlowLayers - 1; k >= 0; --k) {
            const double outer = reach * (k + 1) / kGlowLayers;
            const double inner = reach * k / kGlowLayers;
            const double want = target((inner + outer) / 2.0);
            const double opacity = want > outside ? 1.0 - (1.0 - want) / (1.0 - outside) : 0.0;
            out[size_t(k)] = {2.0 * outer, opacity};
            outside = want > outside ? want : outside;
        }
        return out;
    }();
    return layers;
}

// Never clipped to its rectangle: fonts may draw a little wider than they measure.
void drawLabel(QPainter& p, const Label& label) {
    p.drawText(label.rect, int(label.align) | Qt::TextDontClip, label.text);
}

} // namespace

QString minutesLabel(double minutes) {
    const long long whole = std::llround(drawable(minutes));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

Geometry layout(QSizeF size, const QList<double>& values, const QList<Mark>& marks,
                std::optional<int> highlightIndex, const Measure& axisText,
                const Measure& highlightText) {
    Geometry g;
    const double plotWidth = size.width() - kMarginLeft - kMarginRight;
    const double plotHeight = size.height() - kMarginTop - kMarginBottom;
    if (!(plotWidth > 0.0) || !(plotHeight > 0.0) || values.isEmpty())
        return g;
    g.plot = QRectF(kMarginLeft, kMarginTop, plotWidth, plotHeight);

    double largest = 0.0;
    for (const double v : values)
        largest = std::max(largest, drawable(v));
    // Day values are whole quarter minutes; scaled as x * 115 / 100 they keep an exact half
    // exact (90 gives 103.5, not 103.4999...), so the top grid label rounds as it should.
    g.yMax = std::max(largest * kHeadroomPercent / 100.0, kMinYMax);

    const qsizetype count = values.size();
    const double step = plotWidth / double(std::max<qsizetype>(1, count - 1));
    auto yOf = [&](double fraction) {
        return (1.0 - std::clamp(fraction, 0.0, 1.0)) * plotHeight + kMarginTop;
    };
    for (qsizetype i = 0; i < count; ++i)
        g.points.append(QPointF(kMarginLeft + double(i) * step, yOf(drawable(values[i]) / g.yMax)));

    for (const double fraction : {0.0, 0.5, 1.0}) {
        const double y = yOf(fraction);
        const QString text = QString::number(std::lround(fraction * g.yMax)) + QLatin1Char('m');
        const QSizeF t = axisText(text);
        g.grid.append({y,
                       {QRectF(kMarginLeft - kLabelGap - t.width(), y - t.height() / 2.0, t.width(),
                               t.height()),
                        text, Qt::AlignRight | Qt::AlignVCenter}});
    }

    for (const Mark& mark : marks) {
        const int index = std::clamp(mark.index, 0, int(count - 1));
        const double x = kMarginLeft + index * step;
        const QSizeF t = axisText(mark.label);
        // Centred under its value, except that the last day's label would stick out past the
        // narrow right margin and be cut off: it stays inside the chart, and a text drawn
        // wider than measured grows away from the edge it was pushed against.
        const double centred = x - t.width() / 2.0;
        const double left = std::max(0.0, std::min(centred, size.width() - t.width()));
        const Qt::Alignment align = left < centred   ? Qt::AlignRight | Qt::AlignVCenter
                                    : left > centred ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignCenter;
        g.axis.append({x,
                       {QRectF(left, g.plot.bottom() + kLabelGap, t.width(), t.height()),
                        mark.label, align}});
    }

    if (highlightIndex && *highlightIndex >= 0 && *highlightIndex < count) {
        Highlight h;
        h.point = g.points[*highlightIndex];
        h.label.text = minutesLabel(values[*highlightIndex]);
        const QSizeF t = highlightText(h.label.text);
        const QSizeF box(t.width() + 2.0 * kBoxPadX, t.height() + 2.0 * kBoxPadY);
        // Centred on the point, but never past either side of the plot.
        const double left = std::max(
            g.plot.left(), std::min(h.point.x() - box.width() / 2.0, g.plot.right() - box.width()));
        const double top = h.point.y() <= kLabelBelowWithin
                               ? h.point.y() + kHighlightBelow
                               : h.point.y() - kHighlightAbove - box.height();
        h.box = QRectF(QPointF(left, top), box);
        h.label.rect = h.box.adjusted(kBoxPadX, kBoxPadY, -kBoxPadX, -kBoxPadY);
        g.highlight = h;
    }
    return g;
}

Style defaultStyle() {
    Style s;
    s.accent = QColor::fromRgba(theme::accent);
    s.gridLine = QColor::fromRgba(theme::outlineVariant);
    s.labelText = QColor::fromRgba(theme::captionGrey);
    s.highlightText = QColor(0xF2, 0xF6, 0xFA);
    s.highlightBox = QColor(0x0E, 0x11, 0x15, 0xE0);
    s.axisFont.setPixelSize(9);
    s.highlightFont.setPixelSize(11);
    s.highlightFont.setBold(true);
    return s;
}

void paint(QPainter& p, const Geometry& g, const Style& style) {
    if (g.points.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Antialiasing costs the raster engine about a microsecond per scanline a shape crosses,
    // and the chart's shapes are tall: a month of days off and on sends the line up and down
    // thirty times. Only what shows a slanted edge is smoothed: the line itself, the dots and
    // the discs. The grid is straight, the area's only slanted edge lies under the line, and
    // the glow is soft anyway, so those are filled aliased.
    p.setRenderHint(QPainter::Antialiasing, false);

    // Grid and labels, behind everything else.
    p.setPen(QPen(style.gridLine, 1.0));
    for (const GridLine& line : g.grid)
        p.drawLine(QPointF(g.plot.left(), line.y), QPointF(g.plot.right(), line.y));
    for (const AxisLine& line : g.axis)
        p.drawLine(QPointF(line.x, g.plot.top()), QPointF(line.x, g.plot.bottom()));
    p.setFont(style.axisFont);
    p.setPen(style.labelText);
    for (const GridLine& line : g.grid)
        drawLabel(p, line.label);
    for (const AxisLine& line : g.axis)
        drawLabel(p, line.label);

    QPainterPath curve;
    curve.moveTo(g.points.first());
    for (qsizetype i = 1; i < g.points.size(); ++i)
        curve.lineTo(g.points[i]);

    QPainterPath area = curve;
    area.lineTo(g.points.last().x(), g.plot.bottom());
    area.lineTo(g.points.first().x(), g.plot.bottom());
    area.closeSubpath();
    QLinearGradient fill(0.0, g.plot.top(), 0.0, g.plot.bottom());
    fill.setColorAt(0.0, withOpacity(style.accent, 0.28));
    fill.setColorAt(1.0, withOpacity(style.accent, 0.02));
    p.fillPath(area, fill);

    p.setBrush(Qt::NoBrush);
    for (auto layer = glowLayers().rbegin(); layer != glowLayers().rend(); ++layer) {
        if (layer->opacity <= 0.0)
            continue;
        p.strokePath(curve, QPen(withOpacity(style.accent, layer->opacity), layer->width,
                                 Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // Segment by segment: the rasterizer then works on short shapes, which takes half the
    // time of the one long outline, and an opaque line shows no seam where segments meet.
    p.setPen(QPen(style.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (qsizetype i = 1; i < g.points.size(); ++i)
        p.drawLine(g.points[i - 1], g.points[i]);

    if (style.showDots) {
        p.setPen(Qt::NoPen);
        p.setBrush(style.accent);
        for (const QPointF& point : g.points)
            p.drawEllipse(point, 2.4, 2.4);
    }

    if (g.highlight) {
        const Highlight& h = *g.highlight;
        // A halo of radius 7 softened past its edge, then a white ring round an accent core.
        constexpr double haloReach = 11.0;
        QRadialGradient halo(h.point, haloReach);
        halo.setColorAt(0.0, withOpacity(style.accent, 0.3));
        halo.setColorAt(7.0 / haloReach * 0.6, withOpacity(style.accent, 0.24));
        halo.setColorAt(7.0 / haloReach, withOpacity(style.accent, 0.12));
        halo.setColorAt(1.0, withOpacity(style.accent, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(h.point, haloReach, haloReach);
        p.setBrush(Qt::white);
        p.drawEllipse(h.point, 4.5, 4.5);
        p.setBrush(style.accent);
        p.drawEllipse(h.point, 3.0, 3.0);

        p.setBrush(style.highlightBox);
        p.drawRoundedRect(h.box, 5.0, 5.0);
        p.setFont(style.highlightFont);
        p.setPen(style.highlightText);
        drawLabel(p, h.label);
    }
    p.restore();
}

Geometry layout(QSizeF size, const QList<double>& values, const QList<Mark>& marks,
                std::optional<int> highlightIndex, const Style& style) {
    const QFontMetricsF axis(style.axisFont);
    const QFontMetricsF highlight(style.highlightFont);
    return layout(
        size, values, marks, highlightIndex,
        [&](const QString& t) { return QSizeF(axis.horizontalAdvance(t), axis.height()); },
        [&](const QString& t) {
            return QSizeF(highlight.horizontalAdvance(t), highlight.height());
        });
}

} // namespace pv::chart

namespace pv {

PracticeChart::PracticeChart(QQuickItem* parent)
    : QQuickPaintedItem(parent), style_(chart::defaultStyle()) {
    setAntialiasing(true);
}

void PracticeChart::paint(QPainter* painter) {
    chart::paint(*painter, geometry(), style_);
}

chart::Geometry PracticeChart::geometry() const {
    return chart::layout(size(), values_, marks_,
                         highlightIndex_ >= 0 ? std::optional(highlightIndex_) : std::nullopt,
                         style_);
}

void PracticeChart::changed() {
    update();
    emit chartChanged();
}

void PracticeChart::setValues(const QList<double>& values) {
    if (values == values_)
        return;
    values_ = values;
    changed();
}

QVariantList PracticeChart::marks() const {
    QVariantList list;
    for (const chart::Mark& mark : marks_)
        list.append(QVariantMap{{QStringLiteral("index"), mark.index},
                                {QStringLiteral("label"), mark.label}});
    return list;
}

void PracticeChart::setMarks(const QVariantList& list) {
    QList<chart::Mark> marks;
    for (const QVariant& item : list) {
        const QVariantMap map = item.toMap();
        marks.append({map.value(QStringLiteral("index")).toInt(),
                      map.value(QStringLiteral("label")).toString()});
    }
    const bool same = std::equal(marks.begin(), marks.end(), marks_.begin(), marks_.end(),
                                 [](const chart::Mark& a, const chart::Mark& b) {
                                     return a.index == b.index && a.label == b.label;
                                 });
    if (same)
        return;
    marks_ = std::move(marks);
    changed();
}

void PracticeChart::setShowDots(bool on) {
    if (style_.showDots == on)
        return;
    style_.showDots = on;
    changed();
}

void PracticeChart::setHighlightIndex(int index) {
    index = std::max(index, -1);
    if (highlightIndex_ == index)
        return;
    highlightIndex_ = index;
    changed();
}

void PracticeChart::setAccentColor(const QColor& color) {
    if (style_.accent == color)
        return;
    style_.accent = color;
    changed();
}

} // namespace pv
