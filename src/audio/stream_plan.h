#pragma once

#include "timeline.h"

#include <limits>
#include <optional>
#include <vector>

namespace pv {

// A timeline part placed on the main stream: from frame `start`, `repeats` times (0: for
// ever), cut at `until` when a later request replaced what follows.
struct PlacedPart {
    int sound = -1;
    QByteArray wav;
    qint64 start = 0;
    qint64 frames = 0;        // of one repeat
    qint64 measureFrames = 1; // the grid repeats every measure
    int bpm = 0;
    int beats = 1;
    int repeats = 1;
    qint64 until = std::numeric_limits<qint64>::max();
    int tag = 0;
    qint64 from = 0; // plays from here (a later start than `start` skips into the part)

    qint64 end() const;
};

// Where the display counts from: the start of a sound, with its tempo and meter.
struct StreamOrigin {
    qint64 frame = 0;
    int bpm = 0;
    int beats = 0;
    int tag = 0;
};

// Where an aligned or appended timeline is to lie: a tagged part, and a frame offset from its
// start (or its end).
struct StreamAnchor {
    int tag = 0;
    qint64 offsetFrames = 0;
    bool fromEnd = false;
};

// A piece of a placed sound to copy onto the stream.
struct StreamChunk {
    int sound = -1;
    qint64 offset = 0; // into the sound
    qint64 frames = 0;
};

// The first measure start of `timeline`, laid out from `start`, at or after `frame`; with
// `beats`, its first beat.
qint64 gridStartFrom(const Timeline& timeline, qint64 start, qint64 frame, bool beats);
// Where `timeline`, laid out from `start`, ends (the largest frame when it loops).
qint64 timelineEnd(const Timeline& timeline, qint64 start);

// What the main stream is to play, frame by frame, and where the display counts from. It
// only does the arithmetic: the engine loads and frees the sounds it names.
class StreamPlan {
public:
    // Lays the parts out from frame `start` and lets them play from frame `cut` (>= start)
    // on, cutting what was planned there; parts wholly before `cut` are skipped. Returns the
    // sounds no longer needed (what was planned from `cut` on, then the skipped parts).
    std::vector<int> placeFrom(qint64 start, qint64 cut, const Timeline& timeline,
                               const std::vector<int>& sounds);
    // The display also counts from `origin`, unless it already counts from there or later.
    void addOrigin(const StreamOrigin& origin);
    void clear();

    bool empty() const { return parts_.empty(); }
    const PlacedPart& last() const { return parts_.back(); }
    const std::vector<PlacedPart>& parts() const { return parts_; }
    // Something is planned at or after `frame`.
    bool plannedPast(qint64 frame) const { return !empty() && frame < last().end(); }

    // The first grid point of the planned sound at or after `frame`.
    qint64 gridPointFrom(qint64 frame) const;
    // The frame an anchor names, when its part is still known.
    std::optional<qint64> anchorFrame(const StreamAnchor& anchor) const;
    // What to queue at `frame`: at most `maxFrames` of the part planned there, up to the end
    // of its repeat; nothing when no part is planned there.
    std::optional<StreamChunk> chunkAt(qint64 frame, qint64 maxFrames) const;

    // Forgets the origins before the one heard at `heardFrame`.
    void forgetOriginsBefore(qint64 heardFrame);
    // Forgets the parts wholly queued before `queuedUntil`, always keeping the last one;
    // returns their sounds, which the stream holds copies of now.
    std::vector<int> forgetQueued(qint64 queuedUntil);

    bool hasOrigins() const { return !origins_.empty(); }
    // Heard `heardMicros` into the stream: the newest sound counts once it is heard; until
    // then the one still sounding does. Needs an origin.
    PlayPosition positionAt(qint64 heardMicros) const;
    // Where the part tagged `tag` starts, in microseconds into the stream.
    std::optional<qint64> originMicros(int tag) const;

private:
    std::vector<PlacedPart> parts_;
    std::vector<StreamOrigin> origins_; // sorted by frame
};

} // namespace pv
