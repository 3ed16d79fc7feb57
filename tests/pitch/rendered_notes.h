#pragma once

// Notes of sampled instruments for the pitch core's tests and benchmark: a MIDI file written
// here, rendered by the `fluidsynth` program from the General MIDI sound font of Debian's
// fluid-soundfont-gm, read back as mono samples. Sampled notes carry their own tuning, so
// each note's true pitch is measured from the render itself (truthOf).
#include "pitch/pitch_detector.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace pv::rendered {

// General MIDI programs (counted from 0).
enum class Program : int {
    piano = 0,
    acousticGuitar = 25, // steel strings
    electricGuitar = 27, // clean
    bass = 33,           // finger
    violin = 40,
};

struct Note {
    Program program;
    int midiNote;
    double bendCents; // within the default bend range of two semitones
};

// Where each note lies in the render: it sounds from `onset`, the key is let go at `release`.
struct Placed {
    Note note;
    std::int64_t onset;
    std::int64_t release;
};

// Each note is held this long, then given this long to die away before the next one.
inline constexpr double heldSeconds = 2.5;
inline constexpr double gapSeconds = 1.5;

inline std::vector<Placed> placeAll(const std::vector<Note>& notes) {
    std::vector<Placed> out;
    const double lead = 0.5; // silence before the first note
    for (size_t i = 0; i < notes.size(); ++i) {
        const double start = lead + double(i) * (heldSeconds + gapSeconds);
        out.push_back({notes[i], std::int64_t(std::lround(start * pitchSampleRate)),
                       std::int64_t(std::lround((start + heldSeconds) * pitchSampleRate))});
    }
    return out;
}

// A type 0 MIDI file playing the notes one after another on eight channels in turn, so that
// each note's program and bend are set on a channel whose last note has long died away.
// 500000 us a quarter at 480 ticks a quarter: 960 ticks a second, so every onset falls on a
// whole tick.
inline std::string midiFile(const std::vector<Note>& notes) {
    constexpr int ticksPerSecond = 960;
    std::string track;
    auto varLen = [&](std::uint32_t v) {
        char bytes[5];
        int n = 0;
        bytes[n++] = char(v & 0x7f);
        while ((v >>= 7) > 0)
            bytes[n++] = char(0x80 | (v & 0x7f));
        while (n > 0)
            track.push_back(bytes[--n]);
    };
    std::uint32_t now = 0;
    auto event = [&](double seconds, std::initializer_list<int> bytes) {
        const auto at = std::uint32_t(std::lround(seconds * ticksPerSecond));
        varLen(at - now);
        now = at;
        for (int b : bytes)
            track.push_back(char(b));
    };
    const auto placed = placeAll(notes);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Note& n = placed[i].note;
        const int channel = int(i % 8); // never 9, the drums
        const double on = double(placed[i].onset) / pitchSampleRate;
        const double off = double(placed[i].release) / pitchSampleRate;
        // 8192 is no bend, +-8192 two semitones.
        const int bend = std::clamp(8192 + int(std::lround(n.bendCents / 200 * 8192)), 0, 16383);
        event(on - 0.1, {0xc0 | channel, int(n.program)});
        event(on - 0.1, {0xe0 | channel, bend & 0x7f, bend >> 7});
        event(on, {0x90 | channel, n.midiNote, 100});
        event(off, {0x80 | channel, n.midiNote, 64});
    }
    event(double(placed.empty() ? 0 : placed.back().release) / pitchSampleRate + gapSeconds,
          {0xff, 0x2f, 0x00});

    std::string file = "MThd";
    auto u32 = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            file.push_back(char((v >> s) & 0xff));
    };
    auto u16 = [&](int v) {
        file.push_back(char((v >> 8) & 0xff));
        file.push_back(char(v & 0xff));
    };
    u32(6);
    u16(0);
    u16(1);
    u16(480);
    file += "MTrk";
    u32(std::uint32_t(track.size()));
    return file + track;
}

inline std::string soundFont() {
    if (const char* path = std::getenv("PULVANO_SOUNDFONT"))
        return path;
    return "/usr/share/sounds/sf2/FluidR3_GM.sf2";
}

// Empty when rendering is possible; otherwise why not.
inline std::string cannotRender() {
    if (std::system("command -v fluidsynth >/dev/null 2>&1") != 0)
        return "fluidsynth is not installed";
    if (!std::filesystem::exists(soundFont()))
        return "no sound font at " + soundFont();
    return {};
}

// The mono samples of a 16-bit PCM WAV file (channels averaged); empty if it is not one.
inline std::vector<float> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) {
        return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return u16(at) | std::uint32_t(u16(at + 2)) << 16; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return {};
    int channels = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = u32(at + 4);
        const size_t body = at + 8;
        if (body + size > bytes.size())
            return {};
        if (id == "fmt " && size >= 16) {
            if (u16(body) != 1 || u32(body + 4) != pitchSampleRate || u16(body + 14) != 16)
                return {};
            channels = int(u16(body + 2));
        } else if (id == "data" && channels > 0) {
            const size_t frames = size / (2 * size_t(channels));
            std::vector<float> out(frames);
            for (size_t f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += std::int16_t(u16(body + 2 * (f * size_t(channels) + size_t(c))));
                out[f] = float(sum / channels / 32768);
            }
            return out;
        }
        at = body + size + (size & 1);
    }
    return {};
}

// Renders the notes (one after another, as placeAll places them) to `dir`/`name`.wav, unless
// that file was already rendered from the same MIDI file. Chorus and reverb are off: chorus
// detunes, and neither belongs to the instrument. Empty on failure.
inline std::vector<float> render(const std::vector<Note>& notes, const std::filesystem::path& dir,
                                 const std::string& name) {
    std::filesystem::create_directories(dir);
    const auto mid = dir / (name + ".mid");
    const auto wav = dir / (name + ".wav");
    const std::string midi = midiFile(notes);
    std::string old;
    if (std::ifstream in{mid, std::ios::binary})
        old.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (old != midi || !std::filesystem::exists(wav)) {
        std::filesystem::remove(wav);
        std::ofstream(mid, std::ios::binary) << midi;
        const std::string command = "fluidsynth -n -i -q -R 0 -C 0 -g 0.5 -r " +
                                    std::to_string(pitchSampleRate) + " -O s16 -T wav -F '" +
                                    wav.string() + "' '" + soundFont() + "' '" + mid.string() +
                                    "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            std::filesystem::remove(mid);
            return {};
        }
    }
    return readWav(wav);
}

inline double nominalHz(const Note& n) {
    return 440 * std::exp2((n.midiNote - 69 + n.bendCents / 100) / 12);
}

// The summed power of the first `harmonics` partials of the windowed signal `xw` at `nu`
// cycles a sample.
inline double harmonicPower(const std::vector<double>& xw, double nu, int harmonics) {
    const double twoPi = 6.283185307179586;
    double power = 0;
    for (int h = 1; h <= harmonics && h * nu < 0.45; ++h) {
        const std::complex<double> turn = std::polar(1.0, -twoPi * h * nu);
        std::complex<double> z = 1;
        std::complex<double> sum;
        for (double v : xw) {
            sum += z * v;
            z *= turn;
        }
        power += std::norm(sum);
    }
    return power;
}

// The frequency near `nearHz` (within `reachCents`) at which the first four partials of the
// stretch `from` to `to` (samples) are loudest together under one Hann window over it: a grid
// of quarter bins finds the peak, Newton steps (fitHarmonicFrequency) its top. A vibrato or a
// slow drift is averaged. Empty for a stretch of under four periods.
inline std::optional<double> loudestNear(const std::vector<float>& samples, size_t from,
                                         size_t to, double nearHz, double reachCents) {
    to = std::min(to, samples.size());
    if (to <= from || double(to - from) * nearHz / pitchSampleRate < 4)
        return std::nullopt;
    std::vector<double> x(samples.begin() + std::ptrdiff_t(from),
                          samples.begin() + std::ptrdiff_t(to));
    double mean = 0;
    for (double v : x)
        mean += v;
    mean /= double(x.size());
    for (double& v : x)
        v -= mean;
    std::vector<double> xw(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double s = std::sin(3.141592653589793 * (double(i) + 0.5) / double(x.size()));
        xw[i] = x[i] * s * s;
    }
    // A quarter of a bin apart, so that the best lies within an eighth of a bin of the top.
    const double seed = nearHz / pitchSampleRate;
    const double step = 0.25 / double(x.size());
    const int reach = std::max(1, int(seed * (std::exp2(reachCents / 1200) - 1) / step));
    double nu = seed;
    double best = -1;
    for (int k = -reach; k <= reach; ++k) {
        const double p = harmonicPower(xw, seed + k * step, 4);
        if (p > best) {
            best = p;
            nu = seed + k * step;
        }
    }
    std::vector<double> scratch;
    for (int i = 0; i < 3; ++i) {
        const auto next = fitHarmonicFrequency(x, nu, 4, scratch);
        if (!next)
            break;
        nu = *next;
    }
    return nu * pitchSampleRate;
}

// The pitch of the stretch `from` to `to` (samples) of a note near `nominal` Hz: loudestNear,
// within 6 cents of the detector's median over the stretch. Empty if the detector finds no
// pitch within a semitone of `nominal`.
inline std::optional<double> pitchOf(const std::vector<float>& samples, size_t from, size_t to,
                                     double nominal) {
    constexpr int window = 8192;
    to = std::min(to, samples.size());
    if (to < from + window)
        return std::nullopt;
    PitchDetector detector;
    std::vector<double> heard;
    for (size_t at = from; at + window <= to; at += window / 2) {
        const PitchEstimate e = detector.analyse(std::span<const float>(&samples[at], window));
        if (e.hz > 0 && std::abs(1200 * std::log2(e.hz / nominal)) < 100)
            heard.push_back(e.hz);
    }
    if (heard.empty())
        return std::nullopt;
    std::nth_element(heard.begin(), heard.begin() + std::ptrdiff_t(heard.size() / 2), heard.end());
    return loudestNear(samples, from, to, heard[heard.size() / 2], 6);
}

// The note's true pitch: over its whole sustain, from 0.2 s after the attack to the release.
inline std::optional<double> truthOf(const std::vector<float>& samples, const Placed& p) {
    return pitchOf(samples, size_t(p.onset + pitchSampleRate / 5), size_t(p.release),
                   nominalHz(p.note));
}

// The pitch of what a reading made at `windowEnd` heard: the same measure over the detector's
// window before it, from the note's attack on. Sought within 60 cents of the note's `truth`:
// a note moves by up to 40 cents from its sustain's pitch (a violin's vibrato), and a wrong
// reading is measured against the note, not against itself.
inline std::optional<double> heardAt(const std::vector<float>& samples, const Placed& p,
                                     std::int64_t windowEnd, double truth) {
    const auto window = std::int64_t(PitchDetectorSettings{}.window);
    return loudestNear(samples, size_t(std::max(p.onset, windowEnd - window)), size_t(windowEnd),
                       truth, 60);
}

} // namespace pv::rendered
