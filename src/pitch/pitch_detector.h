#pragma once

#include "fft.h"

#include <complex>
#include <span>
#include <vector>

namespace pv {

// The listening tuner hears the microphone at this rate, mono.
constexpr int pitchSampleRate = 44100;

// What one window of sound says about its pitch.
struct PitchEstimate {
    double hz = 0;      // 0: no periodic sound found
    double clarity = 0; // height of the chosen peak of the normalised autocorrelation, up to 1
    double level = 0;   // RMS of the window
};

struct PitchDetectorSettings {
    // 186 ms: a low B fills it four times over, which a low string needs for a cent under
    // noise; a new note is still heard at once, as its start is measured on its own.
    int window = 8192;
    double minHz = 28;   // a little under a 5-string bass's low B (30.9 Hz)
    double maxHz = 1600; // a little over the highest note we promise (1.4 kHz)
    // A key maximum counts as the period when it reaches this share of the highest one
    // (McLeod and Wyvill's k); lower values prefer shorter periods.
    double peakThreshold = 0.9;
};

// Finds the period of one window with the McLeod pitch method: the normalised square
// difference function (NSDF), from an FFT autocorrelation, and its first key maximum that is
// nearly as high as the highest. The period is then refined on the NSDF's peak at the largest
// multiple of it that the window still holds, so the lag's rounding error is shared by many
// periods: a twentieth of a sample on the peak is 0.04 cents at 1.4 kHz, not 3 cents.
class PitchDetector {
public:
    explicit PitchDetector(PitchDetectorSettings settings = {});

    const PitchDetectorSettings& settings() const { return settings_; }
    // `samples` holds exactly settings().window samples, the newest last.
    PitchEstimate analyse(std::span<const float> samples);

private:
    // The NSDF's peak near `lag`, searched within +-`reach` whole lags; its interpolated lag.
    double refinePeak(double lag, int reach) const;

    PitchDetectorSettings settings_;
    Fft fft_;
    std::vector<std::complex<double>> spectrum_;
    std::vector<double> signal_;
    std::vector<double> blockEnergy_;
    std::vector<double> nsdf_;
    int lagCount_ = 0; // lags of nsdf_ worked out for this window
};

} // namespace pv
