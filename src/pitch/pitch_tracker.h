#pragma once

#include "pitch_detector.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pv {

// What the tuner shows after one hop of sound.
struct PitchReading {
    // Samples heard since listening began, up to and including the newest one analysed.
    std::int64_t sampleTime = 0;
    std::optional<double> hz; // empty: no pitch to show
    double clarity = 0;       // of this hop's analysis, 0 to 1
    // The note has stopped or this hop was not trusted: hz is the last trusted pitch, kept
    // for a while so the display does not flicker as a string dies away.
    bool held = false;

    double seconds() const { return double(sampleTime) / pitchSampleRate; }
};

struct PitchSmoothing {
    double minClarity = 0.8;                    // a weaker periodicity is not a note
    double minLevel = 1e-3;                     // RMS under -60 dBFS is silence
    std::int64_t holdSamples = pitchSampleRate; // the last pitch stays this long after the note
    // A jump of one or two octaves, or to the twelfth, from the pitch on show needs this many
    // hops in a row that agree before it is shown: a dying string flips between its partials.
    int jumpConfirmations = 3;
    // And, once the note on show has been heard for a whole window, a jump up by such a step
    // counts only while the sound grows louder, from one hop to the next, by this factor
    // (1 dB) or more: a new note is struck. Without that it is the upper partial of the note
    // on show, and is read as the note's own pitch.
    double attackRise = 1.12;
    // Readings within this many cents of the pitch on show are averaged into it; a larger step
    // is a new note and is shown at once. A note's first readings are averaged by their worth
    // (PitchEstimate::weight: the hops right after the attack see only part of a window),
    // later ones with this weight for the newest one from a whole window: about ten hops (a
    // quarter of a second) of memory, which a low string's pitch needs to settle to a cent
    // under noise, and which still follows a peg being turned.
    double sameNoteCents = 35;
    double steadyWeight = 0.12;
};

// The stage between the raw estimates and the display: it drops untrustworthy estimates,
// holds the last pitch for a while, refuses sudden octave jumps and smooths a steady note.
// Driven by sample time only.
class PitchSmoother {
public:
    explicit PitchSmoother(PitchSmoothing settings = {}) : settings_(settings) {}

    PitchReading next(std::int64_t sampleTime, const PitchEstimate& estimate);
    void reset();

private:
    PitchReading holdOrClear(std::int64_t sampleTime, double clarity);

    PitchSmoothing settings_;
    std::optional<double> shown_; // in cents above 1 Hz, for averaging in a musical scale
    std::int64_t lastTrusted_ = 0;
    double averaged_ = 0; // worth of the readings of the note on show so far, capped
    int jumpRun_ = 0;
    double jumpCents_ = 0;
    double level_ = 0;   // of the last hop
    bool fresh_ = false; // the last hop gave a fresh reading
};

struct PitchTrackerSettings {
    PitchDetectorSettings detector;
    PitchSmoothing smoothing;
    int hop = 1024; // 43 readings a second
};

// The listening tuner's pitch core: takes the microphone's mono samples block by block, in any
// block size, and gives one reading per hop from the newest window of sound.
class PitchTracker {
public:
    explicit PitchTracker(PitchTrackerSettings settings = {});

    // The readings that the new samples complete, oldest first.
    std::vector<PitchReading> push(std::span<const float> samples);
    // Forget all sound heard; sample time starts again at 0.
    void reset();

private:
    PitchTrackerSettings settings_;
    PitchDetector detector_;
    PitchSmoother smoother_;
    std::vector<float> window_; // the newest window of sound, oldest first
    int sinceHop_ = 0;
    std::int64_t heard_ = 0;
};

} // namespace pv
