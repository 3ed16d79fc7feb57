/*
 * Computes where a tuner's headstock and its parts go inside a given area. headstockShape scales
 * the head per instrument, and leftPegCount, pegSlot and stringAtPeg map string indices to peg
 * columns and rows and back. layoutHeadstock combines them into a HeadstockLayout of head outline,
 * peg centres and nut points, whose methods then give the name's height and the line thicknesses.
 */
#include "headstock_layout.h"

#include <algorithm>

namespace pv {

HeadstockShape headstockShape(TunerInstrument instrument) {
    switch (instrument) {
    case TunerInstrument::bass:
        return {0.86, 1.0};
    case TunerInstrument::ukulele:
        return {0.7, 0.62};
    case TunerInstrument::guitar:
        break;
    }
    return {1.0, 1.0};
}

// Rounds up: 6 strings give 3, and 5 strings also give 3.
int leftPegCount(int count) {
    return (count + 1) / 2;
}

// With 6 strings, right = 3. Indices 3–5 go left at rows 0–2, and indices 0–2 go right at rows
// 2–0, so index 0 is the bottom peg on the right.
PegSlot pegSlot(int stringIndex, int count) {
    const int right = count - leftPegCount(count);
    if (stringIndex >= right)
        return {true, stringIndex - right};
    return {false, right - 1 - stringIndex};
}

int stringAtPeg(bool left, int row, int count) {
    const int right = count - leftPegCount(count);
    return left ? right + row : right - 1 - row;
}

double HeadstockLayout::halfWidthAt(double y) const {
    // t runs from 0 at the head's top to 1 at the nut, and is clamped outside that. A head with no
    // height counts as all nut.
    const double t = headHeight > 0 ? std::clamp((y - headTop) / headHeight, 0.0, 1.0) : 1.0;
    return (topWidth + (headWidth - topWidth) * t) / 2;
}

double HeadstockLayout::brandY() const {
    const int n = count();
    const int right = n - leftPegCount(n);
    // Between the top two pegs of the left column. With one left peg, it sits halfway between the
    // head's top and that peg's upper edge; with no strings, in the middle of the head.
    if (n - right >= 2)
        return (pegCentres[right].y() + pegCentres[right + 1].y()) / 2;
    if (n >= 1)
        return (headTop + pegCentres[right].y() - pegSize / 2) / 2;
    return headTop + headHeight / 2;
}

double HeadstockLayout::stringThickness(int stringIndex) const {
    return 1 + stringIndex * (count() >= 7 ? 0.35 : 0.45);
}

HeadstockLayout layoutHeadstock(double width, double height, TunerInstrument instrument,
                                int count) {
    HeadstockLayout l;
    const HeadstockShape shape = headstockShape(instrument);
    l.neckHeight = std::min(0.12 * height, 44.0);
    const double available = height - 6 - l.neckHeight - 4;
    l.headHeight = available * shape.height;
    l.headTop = (available - l.headHeight) / 2 + 6;
    l.nutY = l.headTop + l.headHeight;
    l.headWidth = std::min(0.44 * width, 240.0) * shape.width;
    l.topWidth = 0.6 * l.headWidth;
    l.centreX = width / 2;
    if (count < 1)
        return l;

    const int left = leftPegCount(count);
    const int right = count - left;
    // With a head 346 high and 3 left pegs, 346/3 − 10 ≈ 105, which is clamped to 56.
    l.pegSize = std::clamp(l.headHeight / left - 10, 38.0, 56.0);
    const double r = l.pegSize / 2;
    // Peg centres run from 8 + r below the top to r + 18 above the nut.
    const double span = l.headHeight - (8 + r) - (r + 18);

    for (int i = 0; i < count; ++i) {
        const PegSlot slot = pegSlot(i, count);
        const int inColumn = slot.left ? left : right;
        const double y =
            l.headTop + 8 + r + (inColumn == 1 ? span / 2 : slot.row * span / (inColumn - 1));
        const double half = l.halfWidthAt(y);
        l.pegCentres.append({slot.left ? l.centreX - half : l.centreX + half, y});
        l.pegOnLeft.append(slot.left);

        const double margin = 0.14 * l.headWidth;
        // f is 1 for string 1, so it meets the nut on the right and the last string meets it on
        // the left, each 14% of the width in from its side.
        const double f = count == 1 ? 0.5 : double(count - i - 1) / (count - 1);
        l.nutX.append(l.centreX - l.headWidth / 2 + margin + f * (l.headWidth - 2 * margin));
    }
    return l;
}

} // namespace pv
