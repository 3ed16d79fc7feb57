#pragma once

#include "fft.h"

#include <complex>
#include <optional>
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
    // How much this estimate is worth beside one from a whole window of steady sound, from 0
    // to 1: a note that has just started, or is stopping, fills only part of the window, and
    // the error of a pitch measured over a length of sound grows as that length to the -1.5.
    double weight = 1;
};

struct PitchDetectorSettings {
    // 186 ms: a low B fills it four times over, which a low string needs for a cent under
    // noise; a new note is still heard at once, as its start is measured on its own.
    int window = 8192;
    double minHz = 28;   // a little under a 5-string bass's low B (30.9 Hz)
    double maxHz = 1600; // a little over the highest note we promise (1.4 kHz)
    // A key maximum counts as the period when it reaches this share of the highest one
    // (McLeod and Wyvill's k); lower values prefer shorter periods. Over the few periods right
    // after an attack, the pick's noise lets a peak at two or three periods stand higher than
    // the one at one period; 0.9 then takes the note an octave or a twelfth low. An upper
    // partial taken for the pitch instead, as a string dies away, is caught by the smoother.
    double peakThreshold = 0.8;
    // Partials the final fit of the frequency listens to. A few low ones carry a string's
    // pitch; the higher ones of a real string lie sharp of their place (stiffness), and would
    // pull the reading with them.
    int fitHarmonics = 4;
};

// The frequency, in cycles per sample, at which the first `harmonics` partials of `signal`
// together are loudest, found by one Newton step from `cyclesPerSample` on their summed power
// under a Hann window. Near the top this is the least-squares fit of a harmonic tone, whose
// precision under noise grows with the length of the sound to the power 1.5, where a peak of
// the autocorrelation gains only with its lag. Empty when the signal holds fewer than four
// periods, or the step would leave the peak it started on. `window` is scratch space.
std::optional<double> fitHarmonicFrequency(std::span<const double> signal, double cyclesPerSample,
                                           int harmonics, std::vector<double>& window);

// Finds the period of one window with the McLeod pitch method: the normalised square
// difference function (NSDF), from an FFT autocorrelation, and its first key maximum that is
// nearly as high as the highest. The period is then refined on the NSDF's peak at the largest
// multiple of it that the window still holds, so the lag's rounding error is shared by many
// periods: a twentieth of a sample on the peak is 0.04 cents at 1.4 kHz, not 3 cents. That
// period seeds the final fit of the frequency on the lowest partials over the whole window
// (fitHarmonicFrequency): a low note has only two or three periods in reach of the lags, too
// few for a cent under noise, and a real string's sharp upper partials pull the lags short.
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
    RealFft fft_;
    std::vector<std::complex<double>> spectrum_;
    std::vector<double> padded_; // the sound, then zeros; then its autocorrelation
    std::vector<double> signal_;
    std::vector<double> blockEnergy_;
    std::vector<double> nsdf_;
    std::vector<double> fitWindow_;
    int lagCount_ = 0; // lags of nsdf_ worked out for this window
};

} // namespace pv
