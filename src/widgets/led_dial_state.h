#pragma once

#include <QPointF>

#include <optional>

namespace pv {

// The only state a dial keeps of its own: how far its tick wheel has turned and the
// unrounded tempo of a drag in progress. The tempo itself always comes from the caller;
// each input returns the tempo to request, or nothing.
class LedDialState {
public:
    // About this many pixels of vertical travel make one BPM.
    static constexpr double kPixelsPerBpm = 7.0;

    double rotation() const { return rotation_; }
    double dragValue() const { return dragValue_; }

    void panStart(int value);
    // dy: vertical movement since the last update, downwards positive. Fractions of a BPM
    // accumulate, so slow drags still move the tempo.
    std::optional<int> panUpdate(double dy, int value, int min, int max);
    // angleDelta in the toolkit's convention (positive y = wheel rolled away from the
    // user). Rolling up raises the tempo by one; anything else, horizontal-only scrolling
    // included, lowers it by one.
    std::optional<int> scroll(QPointF angleDelta, int value, int min, int max);

private:
    double rotation_ = 0.0;
    double dragValue_ = 0.0;
};

} // namespace pv
