#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace pv {

namespace beatlamps {

// Size of a lamp, the gap between cells, and the square cell (1.3 lamps) each sits in,
// before the row is scaled down to fit.
struct Sizes {
    double lamp = 0;
    double gap = 0;
    double cell = 0;
};
Sizes sizesFor(int beats);

// A soft halo around a lamp, as a blurred disc `spread` pixels wider than the lamp.
struct Glow {
    double opacity = 0;
    double blur = 0;
    double spread = 0;
};

struct Lamp {
    QPointF centre;
    double diameter = 0;
    QColor colour;
    QList<Glow> glows; // drawn in the accent colour, under the lamp
};

// The accent level of beat i: its entry, or for a beat beyond the list 3 for the first
// beat and 1 for the others.
int levelAt(const QList<int>& levels, int i);

// One lamp per beat in a row centred in `area`, scaled down (never up) to fit it; the
// sounding beat (`currentBeat`, -1 for none) grows and glows with the flash level.
QList<Lamp> layout(int beats, const QList<int>& levels, int currentBeat, double flash,
                   const QRectF& area);

} // namespace beatlamps

// The mini window's beat lamps. The glows reach beyond the row: the item may be larger
// than `rowArea`, the part of it where the row goes. It takes no pointer events.
class BeatLamps : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int beats READ beats WRITE setBeats NOTIFY lookChanged)
    Q_PROPERTY(QList<int> levels READ levels WRITE setLevels NOTIFY lookChanged)
    Q_PROPERTY(int currentBeat READ currentBeat WRITE setCurrentBeat NOTIFY lookChanged)
    Q_PROPERTY(double flashLevel READ flashLevel WRITE setFlashLevel NOTIFY lookChanged)
    Q_PROPERTY(QRectF rowArea READ rowArea WRITE setRowArea NOTIFY lookChanged)

public:
    explicit BeatLamps(QQuickItem* parent = nullptr);

    int beats() const { return beats_; }
    void setBeats(int beats);
    QList<int> levels() const { return levels_; }
    void setLevels(const QList<int>& levels);
    int currentBeat() const { return currentBeat_; }
    void setCurrentBeat(int beat);
    double flashLevel() const { return flash_; }
    void setFlashLevel(double level);
    QRectF rowArea() const { return rowArea_; }
    void setRowArea(const QRectF& area);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void changed();

    int beats_ = 4;
    QList<int> levels_;
    int currentBeat_ = -1;
    double flash_ = 0;
    QRectF rowArea_;
};

} // namespace pv
