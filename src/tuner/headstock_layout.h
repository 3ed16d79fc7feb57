#pragma once

#include "tuner_model.h"

#include <QList>
#include <QPointF>

namespace pv {

// How wide and tall an instrument's head is drawn, as factors of the largest head.
struct HeadstockShape {
    double width;
    double height;
};
HeadstockShape headstockShape(TunerInstrument instrument);

// Where a string's peg sits: the left column holds the lower-sounding half of the strings
// (the extra one when the count is odd), the right column the higher half, so string 1 is
// the lowest peg on the right and the lowest string the lowest peg on the left, as on a
// headstock seen from the front with the nut at the bottom.
struct PegSlot {
    bool left = true;
    int row = 0; // 0 = top
    bool operator==(const PegSlot&) const = default;
};
int leftPegCount(int count);
PegSlot pegSlot(int stringIndex, int count);
// The inverse: which string's peg is at `row` of a column.
int stringAtPeg(bool left, int row, int count);

// One drawing of the head, in the coordinates of the area it fills (W × H).
struct HeadstockLayout {
    double neckHeight = 0; // N: the stub of neck under the nut
    double headTop = 0;    // T
    double headHeight = 0; // D
    double nutY = 0;       // B = T + D
    double headWidth = 0;  // HW, at the nut
    double topWidth = 0;   // TW
    double centreX = 0;    // C
    double pegSize = 0;    // S, the diameter of a peg
    // By string index (0 = string 1).
    QList<QPointF> pegCentres;
    QList<bool> pegOnLeft;
    QList<double> nutX;

    int count() const { return int(pegCentres.size()); }
    // Half the head's width at height y: the head narrows linearly from the nut to its top.
    double halfWidthAt(double y) const;
    // Where the maker's name sits: between the two top pegs on the left.
    double brandY() const;
    // Lines for heavier strings are drawn thicker; more strings share the same width.
    double stringThickness(int stringIndex) const;
};

HeadstockLayout layoutHeadstock(double width, double height, TunerInstrument instrument, int count);

} // namespace pv
