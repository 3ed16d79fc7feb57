#include "pitch_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace pv {

namespace {

double centsOf(double hz) {
    return 1200 * std::log2(hz);
}

double hzOf(double cents) {
    return std::exp2(cents / 1200);
}

// The steps a string's partials tempt a detector into: one and two octaves and the twelfth.
// The step `stepCents` comes closest to, with its sign, or 0 when it is none of them.
double partialStep(double stepCents) {
    constexpr std::array<double, 3> steps = {1200, 1901.955, 2400};
    constexpr double tolerance = 50;
    for (double s : steps)
        if (std::abs(std::abs(stepCents) - s) < tolerance)
            return std::copysign(s, stepCents);
    return 0;
}

} // namespace

PitchReading PitchSmoother::next(std::int64_t sampleTime, const PitchEstimate& estimate) {
    const bool trusted = estimate.hz > 0 && estimate.clarity >= settings_.minClarity &&
                         estimate.level >= settings_.minLevel;
    const bool rising = estimate.level > level_ * settings_.attackRise;
    level_ = estimate.level;
    if (!trusted) {
        jumpRun_ = 0;
        return holdOrClear(sampleTime, estimate.clarity);
    }
    double cents = centsOf(estimate.hz);
    // The worth of a reading from a whole window is 1.
    const double worth = std::clamp(estimate.weight, 1e-6, 1.0);
    const double partial = shown_ ? partialStep(cents - *shown_) : 0;
    const bool agrees = jumpRun_ > 0 && std::abs(cents - jumpCents_) < settings_.sameNoteCents;
    if (partial > 0 && !rising && !agrees && averaged_ >= 1 && fresh_) {
        // Nothing was struck, so a note heard for a whole window, and still heard a hop ago,
        // has not gone up by a partial's interval: the detector took an upper partial of the
        // dying note, whose fundamental has faded, for its pitch. Heard as that partial, it
        // still measures the note. A note just struck may itself be a misreading of the
        // attack, and a note only held on show has stopped; neither is kept.
        cents -= partial;
    } else if (partial != 0 && averaged_ >= worth) {
        // Only against a note on show worth more than this reading. A note that has just
        // started is read from its first few periods at the window's end, where the pick's
        // noise can stand for a lower partial; a reading from more of the sound than all of
        // those together replaces them at once.
        jumpRun_ = agrees ? jumpRun_ + 1 : 1;
        jumpCents_ = cents;
        if (jumpRun_ < settings_.jumpConfirmations)
            return holdOrClear(sampleTime, estimate.clarity);
        shown_.reset();
    }
    jumpRun_ = 0;
    // The sum of the worths is capped so that, once a note has settled, each new reading
    // still counts with at least the steady weight.
    if (shown_ && std::abs(cents - *shown_) <= settings_.sameNoteCents) {
        averaged_ = std::min(averaged_ + worth, 1 / settings_.steadyWeight);
        *shown_ += worth / averaged_ * (cents - *shown_);
    } else {
        shown_ = cents;
        averaged_ = worth;
    }
    lastTrusted_ = sampleTime;
    fresh_ = true;
    return {sampleTime, hzOf(*shown_), estimate.clarity, false};
}

PitchReading PitchSmoother::holdOrClear(std::int64_t sampleTime, double clarity) {
    fresh_ = false;
    if (shown_ && sampleTime - lastTrusted_ <= settings_.holdSamples)
        return {sampleTime, hzOf(*shown_), clarity, true};
    shown_.reset();
    return {sampleTime, std::nullopt, clarity, false};
}

void PitchSmoother::reset() {
    shown_.reset();
    lastTrusted_ = 0;
    averaged_ = 0;
    jumpRun_ = 0;
    level_ = 0;
    fresh_ = false;
}

PitchTracker::PitchTracker(PitchTrackerSettings settings)
    : settings_(settings), detector_(settings.detector), smoother_(settings.smoothing),
      window_(size_t(settings.detector.window), 0.0f) {
    if (settings.hop < 1 || settings.hop > settings.detector.window)
        throw std::invalid_argument("pitch hop must lie between 1 and the window");
}

std::vector<PitchReading> PitchTracker::push(std::span<const float> samples) {
    std::vector<PitchReading> readings;
    const int hop = settings_.hop;
    while (!samples.empty()) {
        // The window slides as the samples come; a reading is due after every hop of them.
        const size_t take = std::min(samples.size(), size_t(hop - sinceHop_));
        std::shift_left(window_.begin(), window_.end(), std::ptrdiff_t(take));
        std::copy(samples.begin(), samples.begin() + std::ptrdiff_t(take),
                  window_.end() - std::ptrdiff_t(take));
        samples = samples.subspan(take);
        sinceHop_ += int(take);
        heard_ += std::int64_t(take);
        if (sinceHop_ == hop) {
            sinceHop_ = 0;
            readings.push_back(smoother_.next(heard_, detector_.analyse(window_)));
        }
    }
    return readings;
}

void PitchTracker::reset() {
    std::fill(window_.begin(), window_.end(), 0.0f);
    smoother_.reset();
    sinceHop_ = 0;
    heard_ = 0;
}

} // namespace pv
