/*
 * Lays out and paints the row of beat lamps. `layout` works on plain values alone. It picks sizes
 * by beat count and scales the row down to fit the area. Each lamp then gets its colour, size and
 * glows from its accent level and from whether it is the sounding beat. `BeatLamps` keeps these
 * inputs as properties and repaints on each change. `paint` first draws all the glows and then all
 * the discs.
 */
#include "beat_lamps.h"

#include "widgets/theme.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace pv {

namespace beatlamps {

namespace {

// Each channel is blended linearly with t clamped to [0, 1]. The result is always opaque.
QColor mix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Level 3 is a half-way mix of the accent with a fixed colour. Any other level, including 0 and
// negative values, takes the default.
QColor restingColour(int level) {
    switch (level) {
    case 3:
        return mix(QColor::fromRgba(theme::accent), QColor::fromRgba(0xFF1E262C), 0.5);
    case 2:
        return QColor::fromRgba(0xFF49525E);
    case 1:
        return QColor::fromRgba(0xFF39414B);
    default:
        return QColor::fromRgba(0xFF262C34);
    }
}

} // namespace

Sizes sizesFor(int beats) {
    // Example: 4 beats give lamp 22, gap 10 and cell 28.6; 8 beats give 17, 5 and 22.1; 12 beats
    // give 14, 5 and 18.2.
    const double lamp = beats <= 6 ? 22 : beats <= 9 ? 17 : 14;
    return {lamp, beats <= 6 ? 10.0 : 5.0, 1.3 * lamp};
}

int levelAt(const QList<int>& levels, int i) {
    if (i >= 0 && i < levels.size())
        return levels[i];
    // With an empty list the first beat is still marked as accented.
    return i == 0 ? 3 : 1;
}

QList<Lamp> layout(int beats, const QList<int>& levels, int currentBeat, double flash,
                   const QRectF& area) {
    QList<Lamp> lamps;
    if (beats <= 0 || area.isEmpty())
        return lamps;
    const Sizes sizes = sizesFor(beats);
    // Example: 4 beats give 4 × 28.6 + 3 × 10 = 144.4 px.
    const double rowWidth = beats * sizes.cell + (beats - 1) * sizes.gap;
    // Example: an area 100 px wide with 4 beats gives 100 / 144.4 ≈ 0.69.
    const double scale = std::min({1.0, area.width() / rowWidth, area.height() / sizes.cell});
    const double f = std::clamp(flash, 0.0, 1.0);
    const double left = area.center().x() - rowWidth * scale / 2;
    const QColor accent = QColor::fromRgba(theme::accent);
    for (int i = 0; i < beats; ++i) {
        Lamp lamp;
        // Centre of cell i, scaled from the row's left edge. With 4 beats at scale 1, lamp 1 sits
        // 38.6 + 14.3 = 52.9 px from `left`.
        lamp.centre = {left + (i * (sizes.cell + sizes.gap) + sizes.cell / 2) * scale,
                       area.center().y()};
        const int level = levelAt(levels, i);
        if (i == currentBeat) {
            // An accented sounding beat starts 0.45 of the way to white and reaches 0.7 at full
            // flash. The lamp grows from 1.18 to 1.28 lamp sizes.
            lamp.colour = mix(accent, Qt::white, (level == 3 ? 0.45 : 0.0) + 0.25 * f);
            lamp.diameter = (1.18 + 0.1 * f) * sizes.lamp * scale;
            lamp.glows = {{0.9, 16 * (1 + f) * scale, (2 + 2 * f) * scale},
                          {(35 + 20 * f) / 100, 32 * (1 + f) * scale, (8 + 4 * f) * scale}};
        } else {
            lamp.colour = restingColour(level);
            lamp.diameter = sizes.lamp * scale;
            // Only resting level-3 lamps keep a faint halo.
            if (level == 3)
                lamp.glows = {{0.35, 10 * scale, 0}};
        }
        lamps << lamp;
    }
    return lamps;
}

} // namespace beatlamps

namespace {

// A disc of radius r blurred by a Gaussian of sigma blur / 2, as a radial gradient: what
// a box shadow of that blur looks like around a round lamp.
void paintGlow(QPainter* painter, QPointF centre, double lampRadius, const beatlamps::Glow& glow,
               const QColor& colour) {
    const double r = lampRadius + glow.spread;
    // The 0.5 floor keeps a zero blur from dividing by zero in erfc.
    const double sigma = std::max(glow.blur / 2, 0.5);
    const double outer = r + 3 * sigma;
    QRadialGradient gradient(centre, outer);
    constexpr int stops = 10;
    for (int k = 0; k <= stops; ++k) {
        const double d = outer * k / stops;
        // Alpha is half of `opacity` at the blurred disc's edge d = r. At `outer`, 3 sigma beyond
        // the edge, it has fallen to about 0.0013 of `opacity`.
        const double alpha = glow.opacity * 0.5 * std::erfc((d - r) / (sigma * std::sqrt(2.0)));
        QColor c = colour;
        c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
        gradient.setColorAt(double(k) / stops, c);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, outer, outer);
}

} // namespace

BeatLamps::BeatLamps(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

// All the setters come through here, so a single signal serves every property.
void BeatLamps::changed() {
    emit lookChanged();
    update();
}

void BeatLamps::setBeats(int beats) {
    if (beats_ != beats) {
        beats_ = beats;
        changed();
    }
}

void BeatLamps::setLevels(const QList<int>& levels) {
    if (levels_ != levels) {
        levels_ = levels;
        changed();
    }
}

void BeatLamps::setCurrentBeat(int beat) {
    if (currentBeat_ != beat) {
        currentBeat_ = beat;
        changed();
    }
}

void BeatLamps::setFlashLevel(double level) {
    if (flash_ != level) {
        flash_ = level;
        changed();
    }
}

void BeatLamps::setRowArea(const QRectF& area) {
    if (rowArea_ != area) {
        rowArea_ = area;
        changed();
    }
}

void BeatLamps::paint(QPainter* painter) {
    // An empty `rowArea` means the row uses the whole item.
    const QRectF area = rowArea_.isEmpty() ? boundingRect() : rowArea_;
    const QList<beatlamps::Lamp> lamps =
        beatlamps::layout(beats_, levels_, currentBeat_, flash_, area);
    const QColor accent = QColor::fromRgba(theme::accent);
    painter->setRenderHint(QPainter::Antialiasing);
    // Every glow first, so that no lamp is dimmed by its neighbour's halo.
    for (const beatlamps::Lamp& lamp : lamps)
        for (const beatlamps::Glow& glow : lamp.glows)
            paintGlow(painter, lamp.centre, lamp.diameter / 2, glow, accent);
    painter->setPen(Qt::NoPen);
    for (const beatlamps::Lamp& lamp : lamps) {
        painter->setBrush(lamp.colour);
        painter->drawEllipse(lamp.centre, lamp.diameter / 2, lamp.diameter / 2);
    }
}

} // namespace pv
