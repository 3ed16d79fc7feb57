/*
 * Lays timelines out on one stream as placed parts, and answers by frame arithmetic alone what to
 * queue, where the next grid point lies and what the listener hears. placeFrom cuts the plan at a
 * frame, appends the new parts and records an origin for each. It returns the sounds that can be
 * freed. chunkAt feeds the queue as playback moves on, and forgetQueued and forgetOriginsBefore
 * trim what has passed. Origins stay sorted by frame, which the back-popping in placeFrom and the
 * scans in positionAt rely on.
 */
#include "stream_plan.h"

#include <algorithm>

namespace pv {

namespace {

// One measure of a part `frames` long; a part without beats is one measure as a whole.
qint64 measureFramesOf(const TimelinePart& part, qint64 frames) {
    // Clamped to the sound's length so a measure never reaches past a repeat's end; with no tempo
    // the whole repeat is one measure.
    return part.bpm > 0
               ? std::min<qint64>(ClickSynth::samplesPerMeasure(part.beats, part.bpm), frames)
               : frames;
}

} // namespace

using tempo::framesToMicros;

qint64 PlacedPart::end() const {
    // A loop (repeats 0) has no planned end; only a cut at `until` can end it.
    const qint64 planned =
        repeats > 0 ? start + frames * repeats : std::numeric_limits<qint64>::max();
    return std::min(planned, until);
}

qint64 gridStartFrom(const Timeline& timeline, qint64 start, qint64 frame, bool beats) {
    qint64 at = start;
    for (const TimelinePart& part : timeline) {
        const qint64 frames = ClickSynth::wavFrames(part.wav);
        if (frames == 0)
            continue;
        // Half the largest value keeps `at + length` from overflowing for a loop.
        const qint64 length =
            part.repeats == 0 ? std::numeric_limits<qint64>::max() / 2 : frames * part.repeats;
        // A part's start is always a grid point, also for a frame lying before the layout.
        if (frame <= at)
            return at;
        if (frame < at + length) {
            const qint64 intoRepeat = (frame - at) % frames;
            const qint64 repeatStart = frame - intoRepeat;
            const qint64 measure = measureFramesOf(part, frames);
            const qint64 measureStart = intoRepeat / measure * measure;
            if (beats && part.bpm > 0) {
                for (int beat = 0; beat < part.beats; ++beat) {
                    const qint64 b =
                        measureStart + ClickSynth::clickOffset(beat, 0, 1, part.bpm, 0.5);
                    // Only beats still inside the sound count; otherwise the measure grid below
                    // decides.
                    if (b >= intoRepeat && b < frames)
                        return repeatStart + b;
                }
            }
            // E.g. frames 1000, measure 400: a frame 450 into its repeat has measureStart 400 and
            // goes to 800; one 850 in goes to 1200, clamped to the repeat's end at 1000. A frame
            // exactly on a measure start stays there.
            const qint64 next = intoRepeat == measureStart ? measureStart : measureStart + measure;
            return repeatStart + std::min(next, frames);
        }
        // Nothing after a loop is reached, so the search ends there.
        if (part.repeats == 0)
            break;
        at += length;
    }
    // Past every part: the frame itself, or the layout's end when that is later.
    return std::max(frame, at);
}

qint64 timelineEnd(const Timeline& timeline, qint64 start) {
    qint64 at = start;
    for (const TimelinePart& part : timeline) {
        // Any loop makes the timeline endless.
        if (part.repeats == 0)
            return std::numeric_limits<qint64>::max();
        at += ClickSynth::wavFrames(part.wav) * part.repeats;
    }
    return at;
}

std::vector<int> StreamPlan::placeFrom(qint64 start, qint64 cut, const Timeline& timeline,
                                       const std::vector<int>& sounds) {
    std::vector<int> unused;
    // What was planned from `cut` on gives way.
    for (auto it = parts_.begin(); it != parts_.end();) {
        // Parts that would start playing at or after the cut go whole; earlier ones are shortened
        // to end at it.
        if (it->from >= cut) {
            unused.push_back(it->sound);
            it = parts_.erase(it);
        } else {
            it->until = std::min(it->until, cut);
            ++it;
        }
    }
    // Origins are sorted by frame, so those at or after the cut sit at the back.
    while (!origins_.empty() && origins_.back().frame >= cut)
        origins_.pop_back();
    qint64 at = start;
    // Parts and sounds pair by index; the shorter list ends the layout.
    for (size_t i = 0; i < timeline.size() && i < sounds.size(); ++i) {
        const TimelinePart& part = timeline[i];
        const qint64 frames = ClickSynth::wavFrames(part.wav);
        // measureFrames is at least 1 so gridPointFrom never divides by zero.
        const PlacedPart placed{
            .sound = sounds[i],
            .wav = part.wav,
            .start = at,
            .frames = frames,
            .measureFrames = std::max<qint64>(measureFramesOf(part, frames), 1),
            .bpm = part.bpm,
            .beats = part.beats,
            // An empty sound is placed as played once, so that nothing loops on nothing.
            .repeats = frames == 0 ? 1 : part.repeats,
            .tag = part.tag,
            .from = std::max(at, cut),
        };
        if (placed.end() <= cut) {
            // Wholly skipped: the later start landed beyond it.
            unused.push_back(placed.sound);
        } else {
            parts_.push_back(placed);
            // The display counts from the part's own start, also where it is entered late,
            // so its beats keep their places.
            const auto later = std::upper_bound(
                origins_.begin(), origins_.end(), at,
                [](qint64 frame, const StreamOrigin& o) { return frame < o.frame; });
            // upper_bound keeps origins sorted and puts this one after any origin already at the
            // same frame.
            origins_.insert(later, {at, part.bpm, part.beats, part.tag});
        }
        if (part.repeats == 0)
            break; // nothing after a loop is ever reached
        // An empty sound has 0 frames, so it moves nothing along.
        at += frames * placed.repeats;
    }
    return unused;
}

void StreamPlan::addOrigin(const StreamOrigin& origin) {
    // Only a strictly later origin is appended, which keeps the list sorted with one origin per
    // frame.
    if (origins_.empty() || origins_.back().frame < origin.frame)
        origins_.push_back(origin);
}

void StreamPlan::clear() {
    parts_.clear();
    origins_.clear();
}

qint64 StreamPlan::gridPointFrom(qint64 frame) const {
    for (const PlacedPart& p : parts_) {
        // A frame before a part's playable start, in a gap or in its skipped lead, snaps to that
        // start.
        if (frame < p.from)
            return p.from;
        if (frame >= p.end())
            continue;
        // frames is never 0 here: an empty sound is placed once, so its end is at or before its
        // `from` and no frame passes both checks above.
        const qint64 intoRepeat = (frame - p.start) % p.frames;
        const qint64 repeatStart = frame - intoRepeat;
        const qint64 measure = intoRepeat / p.measureFrames;
        const qint64 into = intoRepeat - measure * p.measureFrames;
        qint64 next = std::min((measure + 1) * p.measureFrames, p.frames);
        if (p.bpm > 0) {
            for (int beat = 0; beat < p.beats; ++beat) {
                const qint64 at = ClickSynth::clickOffset(beat, 0, 1, p.bpm, 0.5);
                // The first beat at or after the frame's place in the measure wins, unless the
                // measure or repeat ends first.
                if (at >= into) {
                    next = std::min(next, measure * p.measureFrames + at);
                    break;
                }
            }
        } else {
            // Without beats the measure is the whole repeat, so its start and end are the only
            // grid points.
            next = into == 0 ? 0 : p.frames;
        }
        // A cut part's end is a grid point too.
        return std::min(repeatStart + next, p.end());
    }
    return frame;
}

std::optional<qint64> StreamPlan::anchorFrame(const StreamAnchor& anchor) const {
    if (anchor.fromEnd) {
        // Only a part with finite repeats has an end; a loop yields nothing. The end honours a
        // cut.
        for (const PlacedPart& p : parts_)
            if (p.tag == anchor.tag && p.repeats > 0)
                return std::min(p.start + p.frames * p.repeats, p.until) + anchor.offsetFrames;
        return std::nullopt;
    }
    // Otherwise the anchor counts from the part's start as kept in the origins, so it is gone once
    // forgetOriginsBefore drops that origin.
    for (const StreamOrigin& o : origins_)
        if (o.tag == anchor.tag)
            return o.frame + anchor.offsetFrames;
    return std::nullopt;
}

std::optional<StreamChunk> StreamPlan::chunkAt(qint64 frame, qint64 maxFrames) const {
    const auto part = std::find_if(parts_.begin(), parts_.end(), [frame](const PlacedPart& p) {
        return frame >= p.from && frame < p.end();
    });
    if (part == parts_.end())
        return std::nullopt;
    // E.g. frames 1000, 900 into the repeat, maxFrames 256: the chunk is 100 frames, so it never
    // crosses the seam between repeats and the next call starts at offset 0.
    const qint64 into = (frame - part->start) % part->frames;
    return StreamChunk{part->sound, into,
                       std::min({maxFrames, part->frames - into, part->end() - frame})};
}

void StreamPlan::forgetOriginsBefore(qint64 heardFrame) {
    // One origin always stays; the front is dropped only once the next has been heard, so the
    // front is the origin sounding at heardFrame.
    while (origins_.size() > 1 && origins_[1].frame <= heardFrame)
        origins_.erase(origins_.begin());
}

std::vector<int> StreamPlan::forgetQueued(qint64 queuedUntil) {
    std::vector<int> done;
    // Only leading parts go, and the last always stays, so last() and plannedPast keep working.
    while (parts_.size() > 1 && parts_.front().end() <= queuedUntil) {
        done.push_back(parts_.front().sound);
        parts_.erase(parts_.begin());
    }
    return done;
}

PlayPosition StreamPlan::positionAt(qint64 heardMicros) const {
    auto origin = origins_.begin();
    // Takes the last origin already heard; when none is, the first stays and micros come out
    // negative. begin() is dereferenced, so origins_ must not be empty.
    for (auto it = origins_.begin(); it != origins_.end(); ++it)
        if (framesToMicros(it->frame) <= heardMicros)
            origin = it;
    return {.micros = heardMicros - framesToMicros(origin->frame),
            .bpm = origin->bpm,
            .beats = origin->bpm > 0 ? origin->beats : 0,
            .tag = origin->tag};
}

std::optional<qint64> StreamPlan::originMicros(int tag) const {
    // The first origin with the tag wins.
    for (const StreamOrigin& o : origins_)
        if (o.tag == tag)
            return framesToMicros(o.frame);
    return std::nullopt;
}

} // namespace pv
