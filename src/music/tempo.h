#pragma once

#include <QtGlobal>

namespace pv::tempo {

// The one sample rate every sound of the program is rendered and played at.
constexpr int sampleRate = 44100;

// Halves away from zero: how every tempo, measure length and sample position is rounded.
qint64 nearest(double value);

// One measure of `beats` beats at `bpm`: exact in milliseconds, and in whole milliseconds
// and whole frames as timers and streams count it.
double measureMs(int beats, int bpm);
qint64 measureMillis(int beats, int bpm);
qint64 measureFrames(int beats, int bpm);

// Frames at the sample rate as microseconds, truncated.
constexpr qint64 framesToMicros(qint64 frames) {
    return frames * 1'000'000 / sampleRate;
}

} // namespace pv::tempo
