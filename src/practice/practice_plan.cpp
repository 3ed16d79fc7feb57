/*
 * Builds tempo-ramp practice plans and finds where a paused stage resumes. generate() spaces
 * tempos from start to target, gives each stage an equal share of the duration rounded to whole
 * measures, and the constructor sums the stage lengths. fromStep() maps played time to the
 * interrupted measure, atMeasure() turns a measure into a resume offset, and measure() reads it
 * back.
 */
#include "practice_plan.h"

#include "music/tempo.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pv {

using tempo::nearest;

int PracticePlan::stepBpmFor(double smoothness) {
    const double s = std::isnan(smoothness) ? 0.0 : std::clamp(smoothness, 0.0, 1.0);
    // Example: smoothness 0.25 gives 0.75 * 9 + 1 = 7.75, so +8 bpm per stage.
    return std::max<int>(1, int(nearest((1.0 - s) * 9.0 + 1.0)));
}

PracticePlan PracticePlan::generate(int startBpm, int targetBpm, std::chrono::milliseconds duration,
                                    double smoothness, int beatsPerMeasure) {
    const int increment = stepBpmFor(smoothness);
    // A tempo or measure of zero beats would divide by zero; the settings never produce one.
    const int beats = std::max(1, beatsPerMeasure);
    const int target = std::max(1, targetBpm);

    std::vector<int> tempos;
    // Start 60, target 75, step 10 gives 60 and 70; the target is appended after, so the last step
    // may be smaller. A start at or above the target leaves only the target.
    for (int t = std::max(1, startBpm); t < target; t += increment)
        tempos.push_back(t);
    tempos.push_back(target);

    const double share = double(duration.count()) / 1000.0 / double(tempos.size());
    std::vector<PracticeStep> steps;
    steps.reserve(tempos.size());
    for (int bpm : tempos) {
        const double measureSeconds = double(beats) * 60.0 / double(bpm);
        // Example: 4 beats at 60 bpm is a 4 s measure, so a 60 s share gives 15 measures (60000
        // ms).
        const int measures = std::max<int>(1, int(nearest(share / measureSeconds)));
        const auto ms = std::chrono::milliseconds(nearest(measures * measureSeconds * 1000.0));
        steps.push_back({bpm, measures, ms});
    }
    return PracticePlan(std::move(steps));
}

// total_ reads steps_ after the move, so steps_ must stay declared before total_.
PracticePlan::PracticePlan(std::vector<PracticeStep> steps)
    : steps_(std::move(steps)),
      total_(std::accumulate(steps_.begin(), steps_.end(), std::chrono::milliseconds(0),
                             [](auto sum, const PracticeStep& s) { return sum + s.duration; })) {}

PracticePausePoint PracticePausePoint::fromStep(const PracticeStep& step, qint64 playedMs) {
    const int measures = std::max(1, step.measures);
    const double measureMs = double(step.duration.count()) / measures;
    // With 4 measures in 16000 ms, 9500 ms played gives measure 2 (offset 8000, 2 left); a
    // zero-length stage gives measure 0.
    const double sounding = measureMs > 0 ? std::floor(double(playedMs) / measureMs) : 0.0;
    return atMeasure(step, int(std::clamp(sounding, 0.0, double(measures - 1))));
}

PracticePausePoint PracticePausePoint::atMeasure(const PracticeStep& step, int measure) {
    const qint64 stageMs = step.duration.count();
    const int measures = std::max(1, step.measures);
    const int done = std::clamp(measure, 0, measures - 1);
    const qint64 offset = nearest(done * (double(stageMs) / measures));
    return {int(offset), int(std::max<qint64>(1, stageMs - offset)), measures - done};
}

int PracticePausePoint::measure(const PracticeStep& step) const {
    return std::max(1, step.measures) - measuresLeft;
}

} // namespace pv
