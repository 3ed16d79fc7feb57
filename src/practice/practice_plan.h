#pragma once

#include <QtGlobal>
#include <chrono>
#include <vector>

namespace pv {

// One stage of a plan: a tempo held for a whole number of measures.
struct PracticeStep {
    int bpm = 0;
    int measures = 1;
    std::chrono::milliseconds duration{0}; // the playing time of those measures at that tempo

    bool operator==(const PracticeStep&) const = default;
};

// Where a paused stage continues: always at the start of the interrupted measure.
struct PracticePausePoint {
    int offsetMs = 0;     // position inside the stage at which playing resumes
    int remainingMs = 1;  // stage time left from there, at least 1
    int measuresLeft = 1; // measures left from there, the interrupted one included

    // `playedMs` is the time already played in the stage; values outside the stage give
    // its first or its last measure.
    static PracticePausePoint fromStep(const PracticeStep& step, qint64 playedMs);
    // The start of measure `measure` (0-based, clamped to the stage). A pause keeps the
    // measure itself: its start in whole milliseconds may lie a fraction before the true
    // bar line, so reading the measure back from that offset could give the one before.
    static PracticePausePoint atMeasure(const PracticeStep& step, int measure);
    // The 0-based measure this point resumes at.
    int measure(const PracticeStep& step) const;

    bool operator==(const PracticePausePoint&) const = default;
};

// The trainer's stages from a start tempo up to a target tempo. Immutable once generated;
// the run controller tells plans apart by identity, so it holds them by pointer.
class PracticePlan {
public:
    // Tempo increment between stages: +10 at smoothness 0 down to +1 at smoothness 1.
    static int stepBpmFor(double smoothness);

    // Every stage gets the same share of `duration`, rounded to whole measures (at least one),
    // so fast stages get more measures than slow ones. Never empty: a start at or above the
    // target gives one stage at the target tempo.
    static PracticePlan generate(int startBpm, int targetBpm, std::chrono::milliseconds duration,
                                 double smoothness, int beatsPerMeasure);

    const std::vector<PracticeStep>& steps() const { return steps_; }
    // Sum of the stage durations, without the count-ins played between stages.
    std::chrono::milliseconds totalDuration() const { return total_; }

private:
    explicit PracticePlan(std::vector<PracticeStep> steps);

    std::vector<PracticeStep> steps_;
    std::chrono::milliseconds total_{0};
};

} // namespace pv
