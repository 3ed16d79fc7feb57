#include "tone_synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pv::ClickSynth {

namespace {

constexpr double pi = 3.14159265358979323846;

// Uniform reals in [0, 1) with 53-bit resolution from a seeded Mersenne Twister: a 26-bit
// draw times 2^27 plus a 27-bit draw, over 2^53.
class Uniform {
public:
    explicit Uniform(quint32 seed) : engine_(seed) {}
    double operator()() {
        const quint64 high = engine_() >> 6;
        const quint64 low = engine_() >> 5;
        return double((high << 27) + low) / 9007199254740992.0;
    }

private:
    std::mt19937 engine_;
};

void normalise(Samples& samples) {
    double peak = 1e-9;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // Scaled as s * level / peak rather than by a precomputed factor, so that the peak
    // sample lands on the level exactly.
    for (double& s : samples)
        s = s * toneLevel / peak;
}

void addPop(Samples& out, Uniform& u, double at, double gain) {
    const qint64 n = qint64(out.size());
    const qint64 start = nearest(at * sampleRate);
    auto attack = [](qint64 i) { return std::min(double(i) / sampleRate / 0.008, 1.0); };

    // Crack: 30 ms of low-passed noise.
    double lp = 0;
    for (qint64 i = 0; i < 1323 && start + i < n; ++i) {
        lp += (2 * u() - 1 - lp) * 0.35;
        out[size_t(start + i)] += gain * 0.9 * attack(i) * lp * std::exp(-double(i) / 529.2);
    }
    // Thump: 90 ms gliding from 220 Hz down to 70 Hz.
    double phase = 0;
    for (qint64 j = 0; j < 3969 && start + j < n; ++j) {
        phase += (220.0 - double(j) / 3969 * 150) * 2 * pi / sampleRate;
        out[size_t(start + j)] +=
            gain * 0.5 * attack(j) * std::sin(phase) * std::exp(-3.5 * double(j) / 3969);
    }
}

} // namespace

int pluckDelayLength(double frequency) {
    if (!(frequency >= 1.0))
        return sampleRate;
    return int(std::clamp<qint64>(nearest(sampleRate / frequency), 2, sampleRate));
}

PluckLoop pluckLoop(double frequency) {
    const double period =
        frequency >= 1.0 ? std::clamp(sampleRate / frequency, 2.0, double(sampleRate)) : sampleRate;
    // The two-point average delays by half a sample at every frequency; the whole samples
    // take what is left but a tenth to a little over one sample, which the all-pass supplies.
    const int delay = std::max(1, int(std::floor(period - 0.6)));
    const double fraction = period - 0.5 - delay;
    const double w = 2 * pi / period;
    // A first-order all-pass with exactly `fraction` samples of phase delay at the
    // fundamental; kept inside the unit circle where the string is all but silent anyway.
    const double coefficient = std::sin((1 - fraction) * w / 2) / std::sin((1 + fraction) * w / 2);
    return {delay, std::clamp(coefficient, -0.999, 0.999)};
}

Samples pluckString(double brightness, double seconds, double decaySeconds, double frequency) {
    const qint64 n = std::max<qint64>(0, nearest(seconds * sampleRate));
    const int length = pluckDelayLength(frequency);
    const double loss = std::exp(std::log(0.01) / (frequency * decaySeconds));

    Samples burst(static_cast<size_t>(length), 0.0);
    Uniform u(pluckSeed);
    double y = 0;
    for (double& sample : burst) {
        const double w = 2 * u() - 1;
        y += (w - y) * brightness;
        sample = y;
    }

    // The string: what it sounded one period ago, averaged over two neighbouring samples,
    // loses a little and comes round again; the burst of noise is what plucks it.
    const PluckLoop loop = pluckLoop(frequency);
    const double gain = loss * 0.5;
    const double c = loop.allPass;
    Samples out(static_cast<size_t>(n), 0.0);
    double* o = out.data();
    double in1 = 0;  // the all-pass's previous input
    double out1 = 0; // and its previous output
    for (qint64 j = 0; j < n; ++j) {
        const qint64 back = j - loop.delay;
        const double averaged = back < 0 ? 0.0 : gain * (o[back] + (back > 0 ? o[back - 1] : 0.0));
        const double passed = c * averaged + in1 - c * out1;
        in1 = averaged;
        out1 = passed;
        o[j] = (j < length ? burst[size_t(j)] : 0.0) + passed;
    }
    return out;
}

Samples renderPluck(double brightness, double seconds, double decaySeconds, double frequency) {
    Samples out = pluckString(brightness, seconds, decaySeconds, frequency);
    normalise(out);
    const qint64 n = qint64(out.size());
    for (qint64 m = 0; m < std::min<qint64>(pluckFadeIn, n); ++m)
        out[size_t(m)] *= double(m) / pluckFadeIn;
    for (qint64 m = std::max<qint64>(0, n - pluckFadeOut); m < n; ++m)
        out[size_t(m)] *= double(n - m) / pluckFadeOut;
    return out;
}

QByteArray buildPluckWav(double brightness, double seconds, double decaySeconds, double frequency) {
    return encodeWav(renderPluck(brightness, seconds, decaySeconds, frequency));
}

Samples renderPopper(int pops) {
    const double length = pops < 2 ? 2.0 : 2.4;
    const qint64 n = nearest(length * sampleRate);
    Samples out(size_t(n), 0.0);
    Uniform u(popperSeed);

    addPop(out, u, 0.05, 0.55);
    if (pops > 1)
        addPop(out, u, 0.42, 0.42);

    // Crackles of paper and streamers, denser right after the pops.
    const double rustle = pops < 2 ? 0.12 : 0.5;
    for (int c = 0; c < 90; ++c) {
        const double when = std::pow(u(), 0.6) * (length - rustle - 0.1) + rustle;
        const qint64 first = nearest(when * sampleRate);
        const double amplitude = (u() * 0.07 + 0.03) * (1 - when / length * 0.5);
        const qint64 crackle = nearest((u() * 0.004 + 0.002) * sampleRate);
        double hp = 0;
        double prev = 0;
        for (qint64 j = 0; j < crackle && first + j < n; ++j) {
            const double w = 2 * u() - 1;
            hp = (hp + w - prev) * 0.7;
            prev = w;
            out[size_t(first + j)] += amplitude * hp * std::exp(-double(j) / 66.15);
        }
    }

    // A soft hiss swelling and fading over the rustle.
    const qint64 hiss = nearest(std::min(length - 0.2, 1.4) * sampleRate);
    const qint64 from = nearest(rustle * sampleRate);
    double lp = 0;
    for (qint64 i = 0; i < hiss && from + i < n; ++i) {
        lp += (2 * u() - 1 - lp) * 0.2;
        const double g = std::min(double(i) / double(hiss), 1.0);
        out[size_t(from + i)] += std::sin(g * pi) * 0.028 * lp;
    }

    normalise(out);
    return out;
}

QByteArray buildPopperWav(int pops) {
    return encodeWav(renderPopper(pops));
}

} // namespace pv::ClickSynth
