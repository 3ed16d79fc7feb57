/*
 * Turns drag and wheel input into tempo requests, carrying the drag's unrounded tempo between
 * updates and turning the wheel by each tempo change.
 */
#include "widgets/led_dial_state.h"

#include "widgets/led_dial_look.h"

#include <algorithm>
#include <cmath>

namespace pv {

void LedDialState::panStart(int value) {
    dragValue_ = value;
}

std::optional<int> LedDialState::panUpdate(double dy, int value, int min, int max) {
    // Dragging down lowers the tempo: 14 pixels down from 120 gives 118.
    const double next = std::clamp(dragValue_ - dy / kPixelsPerBpm, double(min), double(max));
    const double d = next - dragValue_;
    dragValue_ = next;
    // Only the clamped change turns the wheel, so dragging past a limit leaves it still.
    if (d != 0.0)
        rotation_ += d * dial::kRotationPerBpm;
    const int rounded = int(std::lround(next));
    if (rounded != value)
        return rounded;
    return std::nullopt;
}

std::optional<int> LedDialState::scroll(QPointF angleDelta, int value, int min, int max) {
    const int step = angleDelta.y() > 0 ? 1 : -1;
    const int next = std::clamp(value + step, min, max);
    if (next == value)
        return std::nullopt;
    rotation_ += step * dial::kRotationPerBpm;
    return next;
}

} // namespace pv
