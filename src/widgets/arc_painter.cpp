#include "widgets/arc_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pv::dial {

namespace {

constexpr double kRadToDeg = 180.0 / kPi;
constexpr int kGradientStops = 28;

double phi(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Coverage of a band of the given width blurred by a Gaussian of sigma, at distance x from
// the band's centre line, cut to zero at the blur's reach so the fill has a finite edge.
class BlurProfile {
public:
    BlurProfile(double width, double sigma)
        : half_(width / 2.0), sigma_(sigma), reach_(half_ + kBlurReach * sigma) {
        const double peak = raw(0.0);
        floor_ = raw(reach_);
        scale_ = peak > floor_ ? peak / (peak - floor_) : 0.0;
    }
    double reach() const { return reach_; }
    double operator()(double x) const { return std::max(0.0, raw(std::abs(x)) - floor_) * scale_; }

private:
    double raw(double x) const { return phi((x + half_) / sigma_) - phi((x - half_) / sigma_); }
    double half_;
    double sigma_;
    double reach_;
    double floor_ = 0.0;
    double scale_ = 1.0;
};

QColor scaled(QColor c, double k) {
    c.setAlphaF(float(std::clamp(c.alphaF() * k, 0.0, 1.0)));
    return c;
}

QRectF square(QPointF c, double r) {
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

QPointF onCircle(QPointF c, double r, double angle) {
    return {c.x() + r * std::cos(angle), c.y() + r * std::sin(angle)};
}

// Canvas angles turn clockwise, Qt's counter-clockwise.
double qtDegrees(double canvasRadians) {
    return -canvasRadians * kRadToDeg;
}

void paintCrisp(QPainter& p, QPointF c, const ArcStroke& s) {
    QPen pen(s.color, s.width);
    pen.setCapStyle(s.roundCap ? Qt::RoundCap : Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (s.isFullCircle()) {
        p.drawEllipse(c, s.radius, s.radius);
    } else {
        p.drawArc(square(c, s.radius), int(std::lround(qtDegrees(s.start) * 16)),
                  int(std::lround(qtDegrees(s.sweep) * 16)));
    }
}

// Points along a circle around centre from angle `from` over `sweep`, ends excluded.
void appendArc(QPolygonF& poly, QPointF centre, double radius, double from, double sweep) {
    // Short chords: the fills are aliased, so the flattening error stays far below a pixel.
    const int steps = std::max(2, int(std::ceil(std::abs(sweep) * radius / 4.0)));
    for (int k = 1; k < steps; ++k)
        poly << onCircle(centre, radius, from + sweep * k / steps);
}

QRadialGradient profileGradient(QPointF centre, double from, double to, const ArcStroke& s,
                                const BlurProfile& profile, double offset) {
    QRadialGradient g(centre, to);
    g.setColorAt(0.0, scaled(s.color, profile(from - offset)));
    for (int k = 0; k <= kGradientStops; ++k) {
        const double r = from + (to - from) * k / kGradientStops;
        g.setColorAt(std::clamp(r / to, 0.0, 1.0), scaled(s.color, profile(r - offset)));
    }
    return g;
}

} // namespace

void paintArcStroke(QPainter& p, QPointF c, const ArcStroke& s, double hiddenInside) {
    if (s.width <= 0.0 || s.color.alpha() == 0)
        return;
    if (s.blur <= 0.0) {
        p.setRenderHint(QPainter::Antialiasing, true);
        paintCrisp(p, c, s);
        return;
    }

    const BlurProfile profile(s.width, s.blur);
    const double outer = s.radius + profile.reach();
    const double inner = std::max({s.radius - profile.reach(), hiddenInside, 0.0});
    if (outer <= inner)
        return;

    const QRadialGradient ring = profileGradient(c, inner, outer, s, profile, s.radius);

    // The glow's outer rim is fully transparent, so aliased fills lose nothing there; the
    // sector and the two soft ends share their straight edges point for point, so aliased
    // fills also tile them without a seam.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    if (s.isFullCircle()) {
        QPainterPath path;
        path.addEllipse(c, outer, outer);
        if (inner > 0.0)
            path.addEllipse(c, inner, inner);
        path.setFillRule(Qt::OddEvenFill);
        p.fillPath(path, ring);
        p.setRenderHint(QPainter::Antialiasing, true);
        return;
    }

    const double a0 = s.start;
    const double a1 = s.start + s.sweep;
    const QPointF outer0 = onCircle(c, outer, a0);
    const QPointF outer1 = onCircle(c, outer, a1);
    const QPointF inner0 = onCircle(c, inner, a0);
    const QPointF inner1 = onCircle(c, inner, a1);

    QPolygonF sector;
    sector << outer0;
    appendArc(sector, c, outer, a0, s.sweep);
    sector << outer1 << inner1;
    appendArc(sector, c, inner, a1, -s.sweep);
    sector << inner0;
    p.setBrush(ring);
    p.drawPolygon(sector);

    // Beyond each end a half disc around the end point, bounded by the radial line through
    // it and shaded with the same profile around the end point, so it meets the sector.
    const double reach = profile.reach();
    const bool clamped = inner > s.radius - reach;

    const QPointF end1 = onCircle(c, s.radius, a1);
    QPolygonF cap1;
    cap1 << outer1;
    appendArc(cap1, end1, reach, a1, kPi);
    if (clamped)
        cap1 << onCircle(end1, reach, a1 + kPi);
    cap1 << inner1;
    p.setBrush(profileGradient(end1, 0.0, reach, s, profile, 0.0));
    p.drawPolygon(cap1);

    const QPointF end0 = onCircle(c, s.radius, a0);
    QPolygonF cap0;
    cap0 << inner0;
    if (clamped)
        cap0 << onCircle(end0, reach, a0 - kPi);
    appendArc(cap0, end0, reach, a0 - kPi, kPi);
    cap0 << outer0;
    p.setBrush(profileGradient(end0, 0.0, reach, s, profile, 0.0));
    p.drawPolygon(cap0);

    p.setRenderHint(QPainter::Antialiasing, true);
}

} // namespace pv::dial
