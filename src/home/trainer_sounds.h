#pragma once

#include "audio/metronome_engine.h"
#include "practice/practice_plan.h"

#include <optional>

namespace pv {

// The length of a stage, one of its measures, and the measure sounding `playedMs` into it.
// Measure starts are kept in whole milliseconds, up to half of one before the true bar line:
// read back, they name their own measure, not the one before.
qint64 stageMs(const PracticeStep& step);
double measureMs(const PracticeStep& step);
int soundingMeasure(const PracticeStep& step, qint64 playedMs);

// One piece of sound of a trainer run handed to the engine: a count-in, (the rest of) a
// stage, or the final loop, with the tag the engine reports its heard position by.
struct RunSegment {
    enum class Kind { countIn, stage, sustain };
    // What a count-in leads into: the stage it belongs to, or back into a paused stage or
    // the final loop.
    enum class Into { nextStage, resumedStage, sustain };

    Kind kind = Kind::stage;
    int step = 0;        // the stage it belongs to (the one it leads into, for a count-in)
    int fromMeasure = 0; // a stage's sound starts at this measure of the stage; a resume
                         // count-in leads into the stage from there
    Into into = Into::nextStage; // count-ins only
    bool loopsMeasure = false;   // a long stage: one measure repeated
    qint64 offsetMs = 0;
    int tag = 0;

    // The same sound at the same place of the run (the tag aside).
    bool sameSound(const RunSegment& other) const;
};

// Which sound a trainer run needs where: pure, from the plan and the settings that shape the
// sound (the measure, the count-in between stages, the final loop).
class TrainerSoundPlanner {
public:
    // Stages (and rests of stages) longer than this are looped one measure at a time
    // instead of being rendered whole.
    static constexpr int longestRenderedSeconds = 120;

    struct Settings {
        MeasureSound sound;         // at the current settings; the tempo is each part's own
        bool countInBetweenStages;  // a count-in measure before each new tempo
        bool endSustain;            // the final tempo goes on after the last stage
    };

    TrainerSoundPlanner(const PracticePlan& plan, Settings settings);

    // `wholeStageRule`: a live change decides between rendering and looping by the whole
    // stage's length, a rest of a stage by the time left.
    RunSegment stage(int index, int fromMeasure, bool wholeStageRule) const;
    RunSegment countIn(int index, RunSegment::Into into, int fromMeasure) const;
    RunSegment sustain() const;

    int bpmOf(const RunSegment& segment) const;
    // How long the segment sounds; the final loop sounds for good.
    qint64 microsOf(const RunSegment& segment) const;
    // The frames from the start of a stage segment to `measure` of its stage.
    qint64 framesTo(const RunSegment& segment, int measure) const;
    TimelinePart partFor(const RunSegment& segment) const;
    // What follows `segment` when nothing interrupts: the next stage's count-in or the stage,
    // the final loop, or nothing.
    std::optional<RunSegment> after(const RunSegment& segment) const;

private:
    const PracticeStep& step(int index) const { return plan_.steps()[size_t(index)]; }

    const PracticePlan& plan_;
    Settings settings_;
};

} // namespace pv
