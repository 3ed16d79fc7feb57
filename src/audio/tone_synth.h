#pragma once

// Renderers of the tuner's plucked tone and the celebration's popper sound. Both are
// seeded, so equal parameters always give the same bytes.
#include "click_synth.h"

namespace pv::ClickSynth {

constexpr int pluckFadeIn = 88;    // 2 ms
constexpr int pluckFadeOut = 2205; // 50 ms
constexpr quint32 pluckSeed = 2654435769u;
constexpr quint32 popperSeed = 633313u;
constexpr double toneLevel = 0.5; // peak of both sounds before encoding

// Length of the noise burst that plucks the string: the period of `frequency` in whole
// samples, 2 to 44,100.
int pluckDelayLength(double frequency);

// The plucked string's feedback loop: `delay` whole samples, the two-point average's half
// sample and a first-order all-pass (coefficient `allPass`) for the fraction left, so that
// one pass round the loop lasts exactly one period of the string's frequency.
struct PluckLoop {
    int delay;
    double allPass;
};
PluckLoop pluckLoop(double frequency);

// The string's raw output: a burst of `pluckDelayLength` samples of noise through a one-pole
// low-pass (`brightness`) plucks a loop that lasts one period and loses enough per pass to
// fall to 1 % after `decaySeconds`.
Samples pluckString(double brightness, double seconds, double decaySeconds, double frequency);
// pluckString normalised to the tone level, with a short fade-in and fade-out.
Samples renderPluck(double brightness, double seconds, double decaySeconds, double frequency);
QByteArray buildPluckWav(double brightness, double seconds, double decaySeconds, double frequency);

// A party popper: one pop (half hour) or two (full hour), crackles and a hiss.
Samples renderPopper(int pops = 1);
QByteArray buildPopperWav(int pops = 1);

} // namespace pv::ClickSynth
