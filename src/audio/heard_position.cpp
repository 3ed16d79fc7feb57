#include "heard_position.h"

#include "click_synth.h"

#include <algorithm>

namespace pv {

qint64 HeardPosition::look(qint64 now, const std::optional<StreamPosition>& position) {
    if (!position)
        return now;
    const qint64 reported =
        position->playedFrames * 1'000'000 / ClickSynth::sampleRate - position->latencyMicros;
    if (reported_ != unknown && reported > reported_)
        step_ = std::min(std::max(step_, reported - reported_), maxStepMicros);
    reported_ = reported;
    if (!position->running) {
        lead_ = unknown;
        return reported;
    }
    // The device moves its position once per mixing period (23 ms on a usual output),
    // longer than a displayed frame, while the sound goes on steadily. Every look bounds
    // how far the sound is ahead of our clock from below; the best bound so far, let go of
    // by 0.2 ms a second (more than an output's clock drifts from ours), gives the
    // position between two moves, never behind the report nor more than one move ahead.
    const qint64 lead = reported - now;
    lead_ = lead_ == unknown ? lead : std::max(lead, lead_ - (now - leadAt_) / 5000);
    leadAt_ = now;
    return std::clamp(now + lead_, reported, reported + step_);
}

qint64 playedFrames(qint64 nowMicros, const std::optional<StreamPosition>& position) {
    return position ? position->playedFrames : nowMicros * ClickSynth::sampleRate / 1'000'000;
}

} // namespace pv
