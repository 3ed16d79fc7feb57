#include "pitch_detector.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pv {

namespace {

// Blocks in which the start and the end of a sound are looked for.
constexpr int onsetBlock = 128;
// A block this far under the window's loudest (-13 dB) is quiet before the sound.
constexpr double onsetEnergyShare = 0.05;
constexpr double twoPi = 6.283185307179586;

int fftSizeFor(int window) {
    // Lags up to half the window, without the circular correlation wrapping onto them.
    int n = 2;
    while (n < window + window / 2 + 1)
        n *= 2;
    return n;
}

// The vertex of the parabola through (-1, a), (0, b), (1, c): its offset and height.
struct Vertex {
    double offset;
    double height;
};
Vertex parabola(double a, double b, double c) {
    const double bend = a - 2 * b + c;
    if (bend >= 0)
        return {0, b};
    const double offset = std::clamp(0.5 * (a - c) / bend, -0.5, 0.5);
    return {offset, b - 0.25 * (a - c) * offset};
}

} // namespace

PitchDetector::PitchDetector(PitchDetectorSettings settings)
    : settings_(settings), fft_(fftSizeFor(settings.window)) {
    if (settings.window < 256 || settings.minHz <= 0 || settings.maxHz <= settings.minHz)
        throw std::invalid_argument("unusable pitch detector settings");
    spectrum_.resize(size_t(fft_.size() / 2 + 1));
    padded_.resize(size_t(fft_.size()));
    signal_.resize(size_t(settings.window));
    nsdf_.resize(size_t(settings.window / 2 + 2));
}

PitchEstimate PitchDetector::analyse(std::span<const float> samples) {
    const int window = settings_.window;
    if (int(samples.size()) != window)
        throw std::invalid_argument("pitch window has the wrong size");

    // A sound that starts or stops inside the window is measured where it sounds: quiet
    // around it would count in the NSDF's energy term but not in its correlation, a note
    // would need three periods of sound, not two, to be recognised, and the refinement would
    // look for peaks at lags the sound no longer covers.
    double loudest = 0;
    const size_t blocks = size_t(window / onsetBlock);
    blockEnergy_.resize(blocks);
    for (size_t b = 0; b < blocks; ++b) {
        double e = 0;
        for (int i = 0; i < onsetBlock; ++i) {
            const double v = samples[b * onsetBlock + size_t(i)];
            e += v * v;
        }
        blockEnergy_[b] = e;
        loudest = std::max(loudest, e);
    }
    size_t firstBlock = 0;
    while (firstBlock < blocks && blockEnergy_[firstBlock] < loudest * onsetEnergyShare)
        ++firstBlock;
    size_t endBlock = blocks;
    while (endBlock > firstBlock && blockEnergy_[endBlock - 1] < loudest * onsetEnergyShare)
        --endBlock;
    const int start = int(firstBlock) * onsetBlock;
    const int length = int(endBlock - firstBlock) * onsetBlock;

    double mean = 0;
    for (int i = start; i < start + length; ++i)
        mean += samples[size_t(i)];
    mean /= std::max(1, length);
    double energy = 0;
    for (int i = 0; i < length; ++i) {
        const double v = samples[size_t(start + i)] - mean;
        signal_[size_t(i)] = v;
        energy += v * v;
    }

    PitchEstimate estimate;
    estimate.level = length > 0 ? std::sqrt(energy / length) : 0.0;
    estimate.weight = std::pow(double(length) / window, 3);
    const int minLag = int(std::floor(pitchSampleRate / settings_.maxHz));
    lagCount_ = length / 2 + 1;
    if (energy <= 0 || lagCount_ < minLag + 3)
        return estimate;

    // Autocorrelation r(tau) from the power spectrum of the zero-padded segment.
    std::copy_n(signal_.begin(), length, padded_.begin());
    std::fill(padded_.begin() + length, padded_.end(), 0.0);
    fft_.forward(padded_, spectrum_);
    for (auto& v : spectrum_)
        v = std::norm(v);
    fft_.inverse(spectrum_, padded_);

    // NSDF(tau) = 2 r(tau) / m(tau), m(tau) = sum over the overlap of x[j]^2 + x[j+tau]^2.
    double m = 2 * energy;
    for (int tau = 0; tau < lagCount_; ++tau) {
        if (tau > 0) {
            const double head = signal_[size_t(tau - 1)];
            const double tail = signal_[size_t(length - tau)];
            m -= head * head + tail * tail;
        }
        nsdf_[size_t(tau)] = m > 1e-12 * energy ? 2 * padded_[size_t(tau)] / m : 0.0;
    }

    // Key maxima: the highest point of each positive lobe after the first zero crossing.
    const int maxLag = std::min(int(std::ceil(pitchSampleRate / settings_.minHz)), lagCount_ - 2);
    struct Key {
        int lag;
        double value;
    };
    std::vector<Key> keys;
    int tau = 1;
    while (tau < lagCount_ && nsdf_[size_t(tau)] > 0)
        ++tau;
    int best = -1;
    for (; tau < lagCount_ - 1 && (best >= 0 || tau <= maxLag); ++tau) {
        const double v = nsdf_[size_t(tau)];
        if (v > 0) {
            if (best < 0 || v > nsdf_[size_t(best)])
                best = tau;
        } else if (best >= 0) {
            if (best <= maxLag)
                keys.push_back({best, nsdf_[size_t(best)]});
            best = -1;
        }
    }
    // A lobe cut off by the end of the window counts if its top lies inside it.
    if (best >= 0 && best <= maxLag && nsdf_[size_t(best + 1)] < nsdf_[size_t(best)])
        keys.push_back({best, nsdf_[size_t(best)]});
    if (keys.empty())
        return estimate;

    double highest = 0;
    for (const Key& k : keys)
        highest = std::max(highest, k.value);
    const auto chosen = std::find_if(keys.begin(), keys.end(), [&](const Key& k) {
        return k.value >= settings_.peakThreshold * highest;
    });
    if (chosen->lag < minLag)
        return estimate; // the sound is higher than the range
    const Vertex top = parabola(nsdf_[size_t(chosen->lag - 1)], nsdf_[size_t(chosen->lag)],
                                nsdf_[size_t(chosen->lag + 1)]);
    double period = chosen->lag + top.offset;
    estimate.clarity = std::min(1.0, top.height);

    // Refine on the peaks at 2, 4, 8 ... periods and at the largest multiple the window
    // holds; each step needs only the last one's estimate to find the right peak.
    const double limit = lagCount_ - 2;
    const int reach = std::max(1, int(period / 4));
    int multiple = 1;
    while (true) {
        int next = multiple * 2;
        if (next * period + reach > limit) {
            next = int((limit - reach) / period);
            if (next <= multiple)
                break;
        }
        period = refinePeak(next * period, reach) / next;
        multiple = next;
    }
    estimate.hz = pitchSampleRate / period;
    // The autocorrelation hears every partial, and a real string's upper partials lie sharp of
    // their places (stiffness): a bright steel string reads a cent sharp on it. The fit
    // listens to the lowest few only. Not over a short stretch: where a note starts inside
    // it, the silence before the note cuts into the Hann window and the fit leans by several
    // cents. The readings of such stretches weigh little beside the later ones anyway.
    if (2 * length >= window) {
        const auto fitted =
            fitHarmonicFrequency(std::span<const double>(signal_.data(), size_t(length)),
                                 1 / period, settings_.fitHarmonics, fitWindow_);
        if (fitted)
            estimate.hz = pitchSampleRate * *fitted;
    }
    return estimate;
}

std::optional<double> fitHarmonicFrequency(std::span<const double> signal, double cyclesPerSample,
                                           int harmonics, std::vector<double>& window) {
    const int length = int(signal.size());
    const double nu = cyclesPerSample;
    const int count = std::min(harmonics, int(0.45 / nu));
    if (count < 1 || length * nu < 4)
        return std::nullopt;

    // The Hann-weighted signal, kept for the next window of the same length: the window's
    // side lobes fall fast, so neither the mirror image of a partial nor its neighbours lean
    // on its peak.
    if (window.size() != size_t(length)) {
        window.resize(size_t(length));
        for (int n = 0; n < length; ++n) {
            const double s = std::sin(twoPi / 2 * (n + 0.5) / length);
            window[size_t(n)] = s * s;
        }
    }

    // For each partial h, X = sum w x e^(-2 pi i h nu t) and its first two derivatives in nu,
    // with t counted from the middle of the sound so that the sums stay well scaled. The
    // summed power P = sum |X|^2 then gives P' and P'' for the Newton step.
    const double middle = (length - 1) / 2.0;
    double slope = 0;
    double curve = 0;
    for (int h = 1; h <= count; ++h) {
        const double w = twoPi * h * nu;
        const std::complex<double> turn = std::polar(1.0, -w);
        std::complex<double> z = std::polar(1.0, w * middle);
        double re0 = 0, im0 = 0, re1 = 0, im1 = 0, re2 = 0, im2 = 0;
        for (int n = 0; n < length; ++n) {
            const double p = window[size_t(n)] * signal[size_t(n)];
            const double t = n - middle;
            const double zr = z.real() * p;
            const double zi = z.imag() * p;
            re0 += zr;
            im0 += zi;
            re1 += t * zr;
            im1 += t * zi;
            re2 += t * t * zr;
            im2 += t * t * zi;
            z = {z.real() * turn.real() - z.imag() * turn.imag(),
                 z.real() * turn.imag() + z.imag() * turn.real()};
        }
        const std::complex<double> x0(re0, im0);
        const std::complex<double> x1 =
            std::complex<double>(0, -twoPi * h) * std::complex(re1, im1);
        const std::complex<double> x2 = -(twoPi * h) * (twoPi * h) * std::complex(re2, im2);
        slope += 2 * (std::conj(x0) * x1).real();
        curve += 2 * (std::norm(x1) + (std::conj(x0) * x2).real());
    }
    if (!(curve < 0))
        return std::nullopt;
    const double step = -slope / curve;
    // A quarter of the fundamental's bin: the estimate it starts from is far closer than
    // that, so a longer step means the peak is not the one it came from.
    if (!(std::abs(step) < 0.25 / length))
        return std::nullopt;
    return nu + step;
}

double PitchDetector::refinePeak(double lag, int reach) const {
    const int centre = int(std::lround(lag));
    const int from = std::max(1, centre - reach);
    const int to = std::min(lagCount_ - 2, centre + reach);
    int best = from;
    for (int t = from; t <= to; ++t)
        if (nsdf_[size_t(t)] > nsdf_[size_t(best)])
            best = t;
    const Vertex top =
        parabola(nsdf_[size_t(best - 1)], nsdf_[size_t(best)], nsdf_[size_t(best + 1)]);
    return best + top.offset;
}

} // namespace pv
