#pragma once

#include "audio_device.h"

#include <limits>
#include <optional>

namespace pv {

// Where the listener is in a stream, in microseconds since it started: what the device
// reports it has played, less its output latency, carried on smoothly between the device's
// reports; the stopwatch alone where the device cannot tell. Only arithmetic: the caller
// brings the stopwatch's reading and the device's report to every look.
class HeardPosition {
public:
    // One look at `nowMicros` on the stream's stopwatch, with the device's report (none when
    // the device cannot tell).
    qint64 look(qint64 nowMicros, const std::optional<StreamPosition>& position);
    // Forget what earlier looks learnt: a new stream starts.
    void reset() { *this = {}; }

    // The device's moves are taken at most this large: a longer silence between two reports
    // is a stall, not a step.
    static constexpr qint64 maxStepMicros = 100'000;

private:
    static constexpr qint64 unknown = std::numeric_limits<qint64>::min();
    qint64 reported_ = unknown; // the last report, latency taken off
    qint64 step_ = 0;           // the largest move between two reports
    qint64 lead_ = unknown;     // how far the sound runs ahead of the stopwatch
    qint64 leadAt_ = 0;         // the stopwatch's reading when `lead_` was last bounded
};

// Frames the device has mixed into the stream: its report, or the stopwatch's count of them
// where it cannot tell.
qint64 playedFrames(qint64 nowMicros, const std::optional<StreamPosition>& position);

} // namespace pv
