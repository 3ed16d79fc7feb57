/*
 * Paints the tuner's headstock from a HeadstockLayout. relayout() recomputes that layout whenever
 * the instrument, the string count or the item's size changes, and emits layoutChanged so the view
 * reads pegs and pegSize again. A change to the active string or to plucking only repaints.
 * paint() draws from back to front: head, name, neck stub with fret, nut, keys, strings with the
 * active one's glow, and last the active peg's halo.
 */
#include "headstock_painter.h"

#include "widgets/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVariantMap>
#include <cmath>

#ifndef PULVANO_HEADSTOCK_BRAND
#define PULVANO_HEADSTOCK_BRAND "Pulvano"
#endif

namespace pv {

namespace {

const QColor headFill(0x17, 0x1A, 0x1F);
const QColor headEdge(0x4A, 0x53, 0x5E);
const QColor neckFill(0x12, 0x15, 0x19);
const QColor nutColour(0xB8, 0xBE, 0xC6);
const QColor stringGrey(0x8A, 0x93, 0xA0);
const QColor keyGrey(0x6A, 0x74, 0x80);

QColor accent() {
    return QColor::fromRgba(theme::accent);
}

// The accent brightened while a pluck flashes.
QColor flashed(const QColor& c, double towardsWhite) {
    return QColor::fromRgbF(float(c.redF() + (1 - c.redF()) * towardsWhite),
                            float(c.greenF() + (1 - c.greenF()) * towardsWhite),
                            float(c.blueF() + (1 - c.blueF()) * towardsWhite));
}

// A soft line: wider strokes of falling strength around the core width, which reads as a
// blur on every renderer, the software one included.
void glowLine(QPainter& p, QPointF from, QPointF to, double width, QColor colour, double opacity) {
    constexpr int layers = 6;
    // Draws the widest stroke first. The six strokes go from width + 10 down to width, and their
    // alpha rises from opacity/15 to 0.4 × opacity, so the overlaps build the strongest colour at
    // the core.
    for (int i = layers - 1; i >= 0; --i) {
        QColor c = colour;
        c.setAlphaF(float(opacity * (layers - i) / (layers * 2.5)));
        p.setPen(QPen(c, width + i * 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
}

} // namespace

HeadstockPainter::HeadstockPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Lays out at the item's size at construction, before any geometry arrives. paint() skips a
    // head with no height.
    setAntialiasing(true);
    relayout();
}

QString HeadstockPainter::brand() {
    return QStringLiteral(PULVANO_HEADSTOCK_BRAND);
}

void HeadstockPainter::setInstrument(int instrument) {
    if (instrument == instrument_)
        return;
    instrument_ = instrument;
    emit instrumentChanged();
    relayout();
}

void HeadstockPainter::setCount(int count) {
    if (count == count_)
        return;
    count_ = count;
    emit countChanged();
    relayout();
}

void HeadstockPainter::setActiveString(int index) {
    if (index == activeString_)
        return;
    activeString_ = index;
    emit activeStringChanged();
    // Only the colouring depends on this, so no relayout is needed.
    update();
}

void HeadstockPainter::setPlucking(bool plucking) {
    if (plucking == plucking_)
        return;
    plucking_ = plucking;
    emit pluckingChanged();
    update();
}

QVariantList HeadstockPainter::pegs() const {
    QVariantList pegs;
    for (int i = 0; i < layout_.count(); ++i)
        pegs.append(QVariantMap{{QStringLiteral("string"), i},
                                {QStringLiteral("x"), layout_.pegCentres[i].x()},
                                {QStringLiteral("y"), layout_.pegCentres[i].y()}});
    return pegs;
}

void HeadstockPainter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the layout, because the layout is in the item's own coordinates.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void HeadstockPainter::relayout() {
    // An instrument out of range falls back to the first entry of allInstruments.
    const int index =
        instrument_ >= 0 && instrument_ < int(allInstruments.size()) ? instrument_ : 0;
    layout_ = layoutHeadstock(width(), height(), allInstruments[index], count_);
    emit layoutChanged();
    update();
}

void HeadstockPainter::paint(QPainter* painter) {
    QPainter& p = *painter;
    const HeadstockLayout& l = layout_;
    // This check also keeps nutX.first() and nutX.last() below from reading an empty list.
    if (l.count() == 0 || l.headHeight <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const double top = l.headTop;
    const double nut = l.nutY;
    const double c = l.centreX;
    const double r = l.pegSize / 2;
    const QColor lit = plucking_ ? flashed(accent(), 0.55) : accent();

    // The head.
    QPolygonF head;
    head << QPointF(c - l.topWidth / 2, top) << QPointF(c + l.topWidth / 2, top)
         << QPointF(c + l.headWidth / 2, nut) << QPointF(c - l.headWidth / 2, nut);
    p.setPen(QPen(headEdge, 1.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(headFill);
    p.drawPolygon(head);

    // The maker's name, made smaller where a longer name would run over the head's edges.
    QFont font;
    font.setItalic(true);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    font.setPixelSize(std::max(1, int(std::lround(0.17 * l.topWidth))));
    // The head's width at the name's height, less one peg diameter (half a peg juts in on each
    // side) and 8 pixels.
    const double room = 2 * l.halfWidthAt(l.brandY()) - 2 * r - 8;
    const double natural = QFontMetricsF(font).horizontalAdvance(brand());
    // A name 120 pixels wide in 90 of room is scaled to 75% of its size. Room of zero or less
    // leaves the size as it is.
    if (natural > room && room > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * room / natural)));
    p.setFont(font);
    p.setPen(stringGrey);
    const QFontMetricsF metrics(font);
    p.drawText(QRectF(c - l.headWidth / 2, l.brandY() - metrics.height() / 2, l.headWidth,
                      metrics.height()),
               Qt::AlignCenter | Qt::TextDontClip, brand());

    // The neck stub with its first fret.
    const double neckLeft = l.nutX.last() - 14;
    const double neckRight = l.nutX.first() + 14;
    const double neckBottom = nut + l.neckHeight;
    p.fillRect(QRectF(neckLeft, nut, neckRight - neckLeft, l.neckHeight), neckFill);
    p.setPen(QPen(headEdge, 1.4));
    p.drawLine(QPointF(neckLeft, nut), QPointF(neckLeft, neckBottom));
    p.drawLine(QPointF(neckRight, nut), QPointF(neckRight, neckBottom));
    p.setPen(QPen(keyGrey, 2));
    // The fret sits 72% of the way down the stub.
    const double fret = nut + 0.72 * l.neckHeight;
    p.drawLine(QPointF(neckLeft, fret), QPointF(neckRight, fret));

    // The nut.
    p.setPen(QPen(nutColour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c - l.headWidth / 2, nut), QPointF(c + l.headWidth / 2, nut));

    // A key at each peg, sticking out of its outer side.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < l.count(); ++i) {
        const QPointF peg = l.pegCentres[i];
        const double w = 0.9 * r;
        const double h = 0.62 * r;
        // Each key overlaps its peg's outer edge by 2 pixels and reaches 0.9 r outward from it.
        const double x = l.pegOnLeft[i] ? peg.x() - r + 2 - w : peg.x() + r - 2;
        p.setBrush(i == activeString_ ? accent() : keyGrey);
        p.drawRoundedRect(QRectF(x, peg.y() - h / 2, w, h), 3, 3);
    }

    // The strings, the sounding one over its glow.
    for (int i = 0; i < l.count(); ++i) {
        const QPointF atNut(l.nutX[i], nut);
        const QPointF peg = l.pegCentres[i];
        const double thickness = l.stringThickness(i);
        const bool active = i == activeString_;
        if (active)
            glowLine(p, atNut, peg, thickness + 5, accent(), plucking_ ? 0.9 : 0.5);
        const QColor colour = active ? lit : stringGrey;
        p.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(atNut, peg);
        // Below the nut the string runs on, with flat ends, to the bottom of the stub.
        p.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(atNut, QPointF(l.nutX[i], neckBottom));
    }

    // The sounding peg's halo; its button is drawn over the middle.
    if (activeString_ >= 0 && activeString_ < l.count()) {
        const QPointF peg = l.pegCentres[activeString_];
        const double outer = r + 1 + 14;
        QRadialGradient halo(peg, outer);
        QColor glow = accent();
        glow.setAlphaF(plucking_ ? 0.55f : 0.3f);
        QColor clear = glow;
        clear.setAlphaF(0);
        // Full colour out to the peg's radius, fading to clear 15 pixels further out.
        halo.setColorAt(r / outer, glow);
        halo.setColorAt(1, clear);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(peg, outer, outer);
    }
}

} // namespace pv
