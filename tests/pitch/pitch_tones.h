#pragma once

// Synthetic tones for the pitch core's tests and benchmark: exactly known frequencies, with
// and without noise, and the tuner's own plucked strings.
#include "audio/tone_synth.h"
#include "pitch/note_offset.h"
#include "pitch/pitch_tracker.h"
#include "tuner/tuner_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace pv::tones {

enum class Kind { sine, weakFundamental, missingFundamental, pluck };

inline const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::sine:
        return "sine";
    case Kind::weakFundamental:
        return "weak fundamental";
    case Kind::missingFundamental:
        return "missing fundamental";
    case Kind::pluck:
        return "pluck";
    }
    return "";
}

// The synthetic tones' frequencies: low B of a 5-string bass to 1.4 kHz.
inline constexpr std::array<double, 12> toneGrid = {30.87,  41.2,  55.0,   82.41, 110.0,   196.0,
                                                    329.63, 440.0, 659.26, 880.0, 1108.73, 1400.0};

// Harmonics 1 to 8 falling as 1/h; the fundamental at a tenth of that or left out. Partials
// above 20 kHz are dropped, as any microphone would.
inline std::vector<float> harmonic(Kind kind, double hz, double seconds, double phase = 0.3) {
    const size_t n = size_t(std::lround(seconds * pitchSampleRate));
    std::vector<float> out(n, 0.0f);
    const int highest = kind == Kind::sine ? 1 : 8;
    for (int h = 1; h <= highest && h * hz < 20000; ++h) {
        double gain = kind == Kind::sine ? 0.5 : 0.25 / h;
        if (h == 1 && kind == Kind::weakFundamental)
            gain *= 0.1;
        if (h == 1 && kind == Kind::missingFundamental)
            continue;
        const double w = 2 * M_PI * h * hz / pitchSampleRate;
        for (size_t i = 0; i < n; ++i)
            out[i] += float(gain * std::sin(w * double(i) + phase * h));
    }
    return out;
}

// The tuner's reference pluck for `instrument` at `hz`.
inline std::vector<float> pluck(TunerInstrument instrument, double hz) {
    const PluckParameters p = pluckParameters(instrument);
    const Samples s = ClickSynth::renderPluck(p.brightness, p.seconds, p.decaySeconds, hz);
    return std::vector<float>(s.begin(), s.end());
}

inline double rms(const std::vector<float>& s, size_t from, size_t to) {
    double e = 0;
    for (size_t i = from; i < to; ++i)
        e += double(s[i]) * s[i];
    return to > from ? std::sqrt(e / double(to - from)) : 0.0;
}

// White Gaussian noise `snrDb` under the RMS of the first second (a plucked string is loudest
// then, so its tail ends up under the noise, as a real one does).
inline void addNoise(std::vector<float>& s, double snrDb, unsigned seed) {
    const double level =
        rms(s, 0, std::min(s.size(), size_t(pitchSampleRate))) * std::pow(10, -snrDb / 20);
    std::mt19937 engine(seed);
    std::normal_distribution<double> normal(0, level);
    for (float& v : s)
        v += float(normal(engine));
}

inline std::vector<float> noise(double rmsLevel, double seconds, unsigned seed) {
    std::vector<float> s(size_t(std::lround(seconds * pitchSampleRate)), 0.0f);
    std::mt19937 engine(seed);
    std::normal_distribution<double> normal(0, rmsLevel);
    for (float& v : s)
        v = float(normal(engine));
    return s;
}

inline std::vector<PitchReading> track(const std::vector<float>& s, int block = 512) {
    PitchTracker tracker;
    std::vector<PitchReading> all;
    for (size_t at = 0; at < s.size(); at += size_t(block)) {
        const size_t n = std::min(size_t(block), s.size() - at);
        const auto r = tracker.push(std::span<const float>(s.data() + at, n));
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

inline double centsOff(double hz, double truth) {
    return 1200 * std::log2(hz / truth);
}

// Every note of every tuning of every instrument, once, with the instrument that plays it.
struct TunedString {
    TunerInstrument instrument;
    int midiNote;
};
inline std::vector<TunedString> everyString() {
    std::vector<TunedString> out;
    for (TunerInstrument instrument : allInstruments) {
        std::set<int> notes;
        for (const auto& count : tuningsByInstrument(instrument))
            for (const auto& tuning : count.tunings)
                notes.insert(tuning.midiNotes.begin(), tuning.midiNotes.end());
        for (int note : notes)
            out.push_back({instrument, note});
    }
    return out;
}

// The errors of a tone's readings in cents: every fresh reading whose window lies wholly
// inside the sound (`from` to `to`, in samples) counts; an error over 600 cents is an octave
// (or worse) error, counted apart.
struct Errors {
    std::vector<double> cents;
    int octaveErrors = 0;
    int missed = 0; // windows inside the sound without a fresh reading
};
inline void collect(Errors& e, const std::vector<PitchReading>& readings, double truth,
                    std::int64_t from, std::int64_t to, int window = 8192) {
    for (const PitchReading& r : readings) {
        if (r.sampleTime - window < from || r.sampleTime > to)
            continue;
        if (!r.hz || r.held) {
            ++e.missed;
            continue;
        }
        const double c = centsOff(*r.hz, truth);
        if (std::abs(c) > 600)
            ++e.octaveErrors;
        else
            e.cents.push_back(std::abs(c));
    }
}

inline double quantile(std::vector<double> v, double q) {
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(std::ceil(q * double(v.size())) - 1));
    return v[i];
}

} // namespace pv::tones
