#pragma once

#include "headstock_layout.h"

#include <QQuickPaintedItem>
#include <QVariantList>

namespace pv {

// The tuner's headstock: the head, the maker's name, the neck stub with its nut and first
// fret, a key at every peg and the strings from the nut to their pegs, the sounding one lit
// in the accent colour with a glow. It lays itself out in its own size and tells the view
// where the peg buttons go; the buttons themselves are the view's.
class HeadstockPainter : public QQuickPaintedItem {
    Q_OBJECT
    // Index into allInstruments.
    Q_PROPERTY(int instrument READ instrument WRITE setInstrument NOTIFY instrumentChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    // -1 while silent.
    Q_PROPERTY(int activeString READ activeString WRITE setActiveString NOTIFY activeStringChanged)
    Q_PROPERTY(bool plucking READ plucking WRITE setPlucking NOTIFY pluckingChanged)
    // Per string, string 1 first: {string, x, y} of its peg's centre.
    Q_PROPERTY(QVariantList pegs READ pegs NOTIFY layoutChanged)
    Q_PROPERTY(double pegSize READ pegSize NOTIFY layoutChanged)

public:
    explicit HeadstockPainter(QQuickItem* parent = nullptr);

    int instrument() const { return instrument_; }
    void setInstrument(int instrument);
    int count() const { return count_; }
    void setCount(int count);
    int activeString() const { return activeString_; }
    void setActiveString(int index);
    bool plucking() const { return plucking_; }
    void setPlucking(bool plucking);
    QVariantList pegs() const;
    double pegSize() const { return layout_.pegSize; }
    const HeadstockLayout& layout() const { return layout_; }

    void paint(QPainter* painter) override;

    // The maker's name on the head, a build setting.
    static QString brand();

signals:
    void instrumentChanged();
    void countChanged();
    void activeStringChanged();
    void pluckingChanged();
    void layoutChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();

    int instrument_ = 0;
    int count_ = 6;
    int activeString_ = -1;
    bool plucking_ = false;
    HeadstockLayout layout_;
};

} // namespace pv
