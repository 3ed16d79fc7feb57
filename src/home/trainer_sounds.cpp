/*
 * Plans the sounds of a tempo trainer run and the engine parts that play them. A RunSegment names
 * a stage from some measure, a count-in into a stage or into the final loop, or that final sustain
 * loop. The planner gives each segment its tempo, its length, a TimelinePart for the engine, and
 * the segment that follows it. A stage short enough is rendered as one sound; a longer one loops a
 * single measure.
 */
#include "trainer_sounds.h"

#include "audio/click_synth.h"
#include "music/tempo.h"

#include <cmath>
#include <limits>

namespace pv {

qint64 stageMs(const PracticeStep& step) {
    return step.duration.count();
}

// Each measure gets an equal share of the stage, e.g. 60000 ms over 30 measures is 2000 ms.
double measureMs(const PracticeStep& step) {
    return double(stageMs(step)) / step.measures;
}

// The added 0.5 ms rounds the played time, and the clamp keeps the result in 0..measures-1. With
// 2000 ms measures, 3999 ms gives floor(3999.5 / 2000) = 1, while a time past the end still
// reports the last measure.
int soundingMeasure(const PracticeStep& step, qint64 playedMs) {
    return std::clamp(int(std::floor((double(playedMs) + 0.5) / measureMs(step))), 0,
                      step.measures - 1);
}

// The tag and offset are not compared, so two separately planned segments match whenever they
// would sound alike; the target counts only for count-ins.
bool RunSegment::sameSound(const RunSegment& other) const {
    return kind == other.kind && step == other.step && fromMeasure == other.fromMeasure &&
           (kind != Kind::countIn || into == other.into) && loopsMeasure == other.loopsMeasure;
}

TrainerSoundPlanner::TrainerSoundPlanner(const PracticePlan& plan, Settings settings)
    : plan_(plan), settings_(std::move(settings)) {}

RunSegment TrainerSoundPlanner::stage(int index, int fromMeasure, bool wholeStageRule) const {
    const PracticeStep& s = step(index);
    RunSegment segment;
    segment.kind = RunSegment::Kind::stage;
    segment.step = index;
    segment.fromMeasure = fromMeasure;
    // A stage, or the rest of one, longer than two minutes loops a single measure.
    const qint64 offset = tempo::nearest(fromMeasure * measureMs(s));
    // Without wholeStageRule only the part left from fromMeasure is judged. The integer division
    // truncates, so 120999 ms counts as 120 s.
    const qint64 lengthMs = wholeStageRule ? stageMs(s) : stageMs(s) - offset;
    segment.loopsMeasure = lengthMs / 1000 > longestRenderedSeconds;
    segment.offsetMs = offset;
    return segment;
}

RunSegment TrainerSoundPlanner::countIn(int index, RunSegment::Into into, int fromMeasure) const {
    RunSegment segment;
    segment.kind = RunSegment::Kind::countIn;
    segment.step = index;
    segment.fromMeasure = fromMeasure;
    segment.into = into;
    return segment;
}

RunSegment TrainerSoundPlanner::sustain() const {
    RunSegment segment;
    segment.kind = RunSegment::Kind::sustain;
    segment.step = int(plan_.steps().size()) - 1;
    return segment;
}

// The sustain, and a count-in leading into it, take the last stage's tempo whatever their step.
int TrainerSoundPlanner::bpmOf(const RunSegment& segment) const {
    if (segment.kind == RunSegment::Kind::sustain ||
        (segment.kind == RunSegment::Kind::countIn && segment.into == RunSegment::Into::sustain))
        return plan_.steps().back().bpm;
    return step(segment.step).bpm;
}

qint64 TrainerSoundPlanner::microsOf(const RunSegment& segment) const {
    const int beats = settings_.sound.beats;
    const int bpm = bpmOf(segment);
    switch (segment.kind) {
    case RunSegment::Kind::countIn:
        return tempo::measureMillis(beats, bpm) * 1000;
    // Counted in frames of the remaining measures, so the length matches the rendered sound.
    case RunSegment::Kind::stage:
        return tempo::framesToMicros(qint64(step(segment.step).measures - segment.fromMeasure) *
                                     tempo::measureFrames(beats, bpm));
    case RunSegment::Kind::sustain:
        break;
    }
    // The sustain has no end; this value stands far beyond any run.
    return std::numeric_limits<qint64>::max() / 4;
}

// The frames from the segment's start to the start of `measure`. For example, fromMeasure 2 and
// measure 5 give three measures of frames.
qint64 TrainerSoundPlanner::framesTo(const RunSegment& segment, int measure) const {
    return qint64(measure - segment.fromMeasure) *
           tempo::measureFrames(settings_.sound.beats, bpmOf(segment));
}

TimelinePart TrainerSoundPlanner::partFor(const RunSegment& segment) const {
    MeasureSound sound = settings_.sound;
    sound.bpm = bpmOf(segment);
    TimelinePart part;
    switch (segment.kind) {
    case RunSegment::Kind::countIn:
        part = TimelinePart::countInLater(sound.beats, sound.bpm);
        break;
    case RunSegment::Kind::sustain:
        part = TimelinePart::loopLater(sound);
        break;
    case RunSegment::Kind::stage: {
        const int measures = step(segment.step).measures - segment.fromMeasure;
        part = TimelinePart::loopLater(sound);
        // A looped stage repeats one measure once per remaining measure. Otherwise the remaining
        // measures are rendered as one sound played once.
        if (segment.loopsMeasure) {
            part.repeats = measures;
        } else {
            part.repeats = 1;
            part.render = [sound, measures] { return ClickSynth::buildStepWav(sound, measures); };
        }
        break;
    }
    }
    part.tag = segment.tag;
    return part;
}

std::optional<RunSegment> TrainerSoundPlanner::after(const RunSegment& segment) const {
    const int stages = int(plan_.steps().size());
    switch (segment.kind) {
    case RunSegment::Kind::countIn:
        if (segment.into == RunSegment::Into::sustain)
            return sustain();
        // A count-in returns to its own fromMeasure, so a resume count-in leads back into the
        // interrupted measure.
        return stage(segment.step, segment.fromMeasure, false);
    case RunSegment::Kind::stage:
        if (segment.step + 1 < stages) {
            if (settings_.countInBetweenStages)
                return countIn(segment.step + 1, RunSegment::Into::nextStage, 0);
            return stage(segment.step + 1, 0, false);
        }
        if (settings_.endSustain)
            return sustain();
        return std::nullopt;
    case RunSegment::Kind::sustain:
        break;
    }
    return std::nullopt;
}

} // namespace pv
