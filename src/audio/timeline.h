#pragma once

#include "click_synth.h"

#include <QByteArray>
#include <functional>
#include <vector>

namespace pv {

// One part of what the main voice plays: a rendered sound played `repeats` times in a row
// (0: until something replaces it), and the beat grid it carries, on which a later change
// lands.
struct TimelinePart {
    QByteArray wav;
    int bpm = 0;   // 0: no beats inside; the part's start and end are its only grid points
    int beats = 1; // per measure; a part holds whole measures
    int repeats = 1;
    // When set, makes `wav` away from the UI thread just before the part is loaded. A part
    // that cannot be made ends the timeline there.
    std::function<QByteArray()> render;
    // Names the part for playPosition() and heardMicrosSince(); 0 for none.
    int tag = 0;

    static TimelinePart of(QByteArray wav, int bpm = 0, int beats = 1, int repeats = 1);
    // A measure that loops until replaced.
    static TimelinePart loop(const MeasureSound& sound);
    // One count-in measure.
    static TimelinePart countIn(int beats, int bpm);
    // The same, rendered when the engine comes to play them: a slow measure takes longer to
    // render than a frame lasts.
    static TimelinePart loopLater(const MeasureSound& sound);
    static TimelinePart countInLater(int beats, int bpm);
};
// Parts played back to back, to the sample.
using Timeline = std::vector<TimelinePart>;

// What the listener hears on the main voice: the time since the current sound began
// (negative until it is heard) and the tempo and meter of the part heard (0 when unknown).
struct PlayPosition {
    qint64 micros = 0;
    int bpm = 0;
    int beats = 0;
    int tag = 0; // of the part heard
};

} // namespace pv
