// The listening tuner's pitch core: accuracy on synthetic tones and on sampled instruments
// (beside aubio's yinfft when `aubiopitch` is installed), the time from a note's start to its
// first reading, and the CPU cost of listening. The tables print first; the timed cases follow.
#include "pitch_tones.h"
#include "rendered_notes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <unistd.h>

using namespace pv;
using namespace pv::tones;

namespace {

// The analysis window and hop in samples, shared by our tracker's scoring and the aubiopitch
// command line (-B and -H) so both detectors see the same stretches; the onset test steps through
// one hop in sixteenths, 64 samples apart.
constexpr int window = 8192;
constexpr int hop = 1024;

// One test tone: what kind of sound it is, the frequency it is scored against, and its samples at
// pitchSampleRate.
struct Tone {
    Kind kind;
    double hz;
    std::vector<float> samples;
};

// Plucks come from every string of every tuning at the default reference pitch; the other kinds
// come from toneGrid. An SNR of 0 means a clean tone. Each tone gets the next seed (1, 2, 3, ...),
// so its noise differs from the other tones' but is the same on every run.
std::vector<Tone> tonesOf(Kind kind, double snrDb) {
    std::vector<Tone> tones;
    unsigned seed = 1;
    if (kind == Kind::pluck) {
        for (const TunedString& string : everyString()) {
            const double hz = freqOf(string.midiNote, defaultRefHz);
            tones.push_back({kind, hz, pluck(string.instrument, hz)});
        }
    } else {
        for (double hz : toneGrid)
            tones.push_back({kind, hz, harmonic(kind, hz, 1.5)});
    }
    for (Tone& t : tones)
        if (snrDb > 0)
            addNoise(t.samples, snrDb, seed++);
    return tones;
}

// Writes a 16-bit mono PCM WAV with a 44-byte header; the RIFF size is 36 plus the data bytes, so
// 1000 samples give 2000 data bytes and a RIFF size of 2036. Each value is written in the host's
// byte order.
void writeWav(const std::filesystem::path& path, const std::vector<float>& s) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = std::uint32_t(s.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, format 1 (PCM), one channel, the rate, a byte rate of twice
    // the rate, a block align of 2 and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(pitchSampleRate);
    u32(pitchSampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : s)
        u16(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
}

// Two runs at once must not share their files.
std::filesystem::path scratchDir() {
    // The process id keeps the directory apart from other runs; printAccuracy and
    // printRealInstruments each create it and remove it again.
    return std::filesystem::temp_directory_path() /
           ("pulvano-pitch-bench-" + std::to_string(::getpid()));
}

// The shell's `command -v` exits with 0 only if aubiopitch is on the PATH; its output is thrown
// away.
bool haveAubio() {
    return std::system("command -v aubiopitch >/dev/null 2>&1") == 0;
}

// aubio's yinfft on the same tone, with the same window, hop and silence gate; its frames
// whose window lies inside the sound count, as ours do.
void collectAubio(Errors& e, const Tone& tone, const std::filesystem::path& dir, int index) {
    // The index passed in keeps file names distinct across every tone of every row, because all of
    // them share one scratch directory.
    const auto wav = dir / ("tone" + std::to_string(index) + ".wav");
    const auto txt = dir / ("tone" + std::to_string(index) + ".txt");
    writeWav(wav, tone.samples);
    // -s -60 is aubio's silence gate in dB. Paths are put in single quotes for the shell, and the
    // frames written to stdout go into the text file.
    const std::string command = "aubiopitch -p yinfft -B " + std::to_string(window) + " -H " +
                                std::to_string(hop) + " -s -60 -i '" + wav.string() + "' > '" +
                                txt.string() + "' 2>/dev/null";
    // If the command fails, nothing is added to e, so that tone adds nothing to the yinfft
    // columns.
    if (std::system(command.c_str()) != 0)
        return;
    std::ifstream in(txt);
    double t = 0;
    double hz = 0;
    const double last = double(tone.samples.size()) / pitchSampleRate;
    while (in >> t >> hz) {
        // Each output line is a frame start time in seconds and a pitch. A frame counts only if
        // its whole window, from t to t + window / rate, ends inside the tone.
        const double end = t + double(window) / pitchSampleRate;
        if (t < 0 || end > last)
            continue;
        // aubio reports a pitch of 0 or below when it has no reading, and that is counted as a
        // miss.
        if (hz <= 0) {
            ++e.missed;
            continue;
        }
        const double c = centsOff(hz, tone.hz);
        // Anything more than 600 cents off (half an octave), such as reading 220 Hz for a 110 Hz
        // tone, counts as an octave error and is kept out of the cents list.
        if (std::abs(c) > 600)
            ++e.octaveErrors;
        else
            e.cents.push_back(std::abs(c));
    }
}

struct Row {
    Errors ours;
    Errors aubio;
};
// Filled by printAccuracy and read by main and BM_Accuracy, so printAccuracy must run before the
// benchmarks are registered. The map keeps rows sorted by name.
std::map<std::string, Row> accuracyTable;

// The same name is the table key, the printed label and the benchmark's suffix; an SNR of 0 reads
// as "clean".
std::string rowName(Kind kind, double snr) {
    return std::string(kindName(kind)) + (snr > 0 ? ", 20 dB SNR" : ", clean");
}

void printAccuracy() {
    const bool aubio = haveAubio();
    const auto dir = scratchDir();
    std::filesystem::create_directories(dir);
    std::printf("Accuracy: |error| in cents over readings whose window lies inside the sound\n");
    std::printf("%-30s %8s %8s %6s %7s %7s | %8s %8s %6s %7s\n", "tone", "median", "p95", "oct",
                "fresh", "missed", "yinfft", "p95", "oct", "missed");
    // The "fresh" column is the number of scored readings, that is, those that were neither missed
    // nor octave errors. Without aubio, the given suffix replaces the yinfft columns.
    const auto printRow = [aubio](const std::string& name, const Row& row,
                                  const char* withoutAubio) {
        std::printf("%-30s %8.3f %8.3f %6d %7zu %7d", name.c_str(), quantile(row.ours.cents, 0.5),
                    quantile(row.ours.cents, 0.95), row.ours.octaveErrors, row.ours.cents.size(),
                    row.ours.missed);
        if (aubio)
            std::printf(" | %8.3f %8.3f %6d %7d\n", quantile(row.aubio.cents, 0.5),
                        quantile(row.aubio.cents, 0.95), row.aubio.octaveErrors, row.aubio.missed);
        else
            std::printf("%s\n", withoutAubio);
    };
    int index = 0;
    for (Kind kind : {Kind::sine, Kind::weakFundamental, Kind::missingFundamental, Kind::pluck}) {
        for (double snr : {0.0, 20.0}) {
            // operator[] creates the row the first time it is used; the same row gathers every
            // tone of that kind and SNR.
            Row& row = accuracyTable[rowName(kind, snr)];
            for (const Tone& tone : tonesOf(kind, snr)) {
                // Our readings are scored over the whole tone, from sample 0 to its end, under the
                // same window-inside rule as aubio's frames.
                collect(row.ours, track(tone.samples), tone.hz, 0,
                        std::int64_t(tone.samples.size()), window);
                if (aubio)
                    collectAubio(row.aubio, tone, dir, index++);
            }
            printRow(rowName(kind, snr), row, " | (aubiopitch not installed)");
        }
    }
    std::printf("(pluck: every string of every tuning, 2.8 to 5 s to its end; \"missed\": windows\n"
                " inside the sound without a fresh reading, mostly the tail under -60 dBFS or\n"
                " under the noise)\n\n");

    // The lowest note on its own: pooled with the rest it hides under their precision.
    std::printf("Low B (30.87 Hz) on its own\n");
    // These rows are local and never enter accuracyTable, so they are printed but get no
    // BM_Accuracy benchmark. The noise seed is fixed at 7.
    for (Kind kind : {Kind::sine, Kind::weakFundamental, Kind::missingFundamental, Kind::pluck}) {
        for (double snr : {0.0, 20.0}) {
            Tone tone{kind, 30.87,
                      kind == Kind::pluck ? pluck(TunerInstrument::bass, 30.87)
                                          : harmonic(kind, 30.87, 1.5)};
            if (snr > 0)
                addNoise(tone.samples, snr, 7);
            Row row;
            collect(row.ours, track(tone.samples), tone.hz, 0, std::int64_t(tone.samples.size()),
                    window);
            if (aubio)
                collectAubio(row.aubio, tone, dir, index++);
            // Passing an empty suffix prints only the line break when aubio is absent.
            printRow(rowName(kind, snr), row, "");
        }
    }
    std::printf("\n");
    std::filesystem::remove_all(dir);
}

// Sampled notes of real instruments, across each one's usual range, played with bends of 0,
// +-10 and +-25 cents.
struct Instrument {
    const char* name;
    rendered::Program program;
    std::vector<int> notes;
};
// Built once on first call; the note numbers are MIDI notes, and placeAll's output is read back in
// this same order.
const std::vector<Instrument>& instruments() {
    static const std::vector<Instrument> all = {
        {"acoustic guitar", rendered::Program::acousticGuitar, {40, 45, 52, 64, 76, 83}},
        {"electric guitar", rendered::Program::electricGuitar, {40, 50, 59, 67, 76, 86}},
        {"bass", rendered::Program::bass, {23, 28, 36, 43, 55, 62}},
        {"violin", rendered::Program::violin, {55, 62, 69, 76, 83, 88}},
        {"piano", rendered::Program::piano, {24, 36, 48, 60, 72, 84, 89}},
    };
    return all;
}
// Order matters: the notes are built instrument by bend by note, and the scoring loop walks
// placed[] in that same nesting.
constexpr std::array<double, 5> bends = {0, -10, 10, -25, 25};

// The error of everything heard over one note's first second: every reading counts, a wrong
// note included (its error counts in full, and also under "wrong").
struct Heard {
    std::vector<double> cents; // against the pitch over the whole sustain
    // Against the note's own pitch over the second scored (from 0.2 s after the attack): a
    // sampled string falls a few cents as it dies away and a bowed note drifts, which a
    // reading that follows the note cannot help.
    std::vector<double> own;
    // Against the same measure over the very stretch of sound the reading was made from (the
    // window before it, from the attack on): what the reading adds to the note's own
    // movement. Readings of under four periods of sound have no such measure.
    std::vector<double> heard;
    std::vector<double> drift; // per note, between the first two
    int wrong = 0;
    int missed = 0;
    // A reading with no value only counts as a miss. Otherwise it is scored against the sustain,
    // the note's own second and, when one exists, the local measure. A reading more than 50 cents
    // off the sustain stays in cents and also raises wrong.
    void add(std::optional<double> hz, double truth, double early, std::optional<double> local) {
        if (!hz) {
            ++missed;
            return;
        }
        const double c = std::abs(centsOff(*hz, truth));
        cents.push_back(c);
        own.push_back(std::abs(centsOff(*hz, early)));
        if (local)
            heard.push_back(std::abs(centsOff(*hz, *local)));
        if (c > 50)
            ++wrong;
    }
    // Pools one set into another, used to roll bends up into an instrument and instruments up into
    // the total. Drift is filled only by the caller, once per note.
    void add(const Heard& other) {
        cents.insert(cents.end(), other.cents.begin(), other.cents.end());
        own.insert(own.end(), other.own.begin(), other.own.end());
        heard.insert(heard.end(), other.heard.begin(), other.heard.end());
        drift.insert(drift.end(), other.drift.begin(), other.drift.end());
        wrong += other.wrong;
        missed += other.missed;
    }
};

// aubio's yinfft over a whole file: the sample each frame's window ends at, and its pitch (0
// for none).
std::vector<std::pair<std::int64_t, double>> aubioFrames(const std::filesystem::path& wav,
                                                         const std::filesystem::path& txt) {
    // The same aubiopitch call as for the synthetic tones, run over the whole recording.
    const std::string command = "aubiopitch -p yinfft -B " + std::to_string(window) + " -H " +
                                std::to_string(hop) + " -s -60 -i '" + wav.string() + "' > '" +
                                txt.string() + "' 2>/dev/null";
    std::vector<std::pair<std::int64_t, double>> frames;
    if (std::system(command.c_str()) != 0)
        return frames;
    std::ifstream in(txt);
    double t = 0;
    double hz = 0;
    while (in >> t >> hz)
        frames.emplace_back(std::int64_t(std::lround(t * pitchSampleRate)) + window, hz);
    return frames;
}

void printRealInstruments() {
    std::printf(
        "Sampled instruments (fluid-soundfont-gm): |error| in cents of every reading in the\n"
        "first second after the attack, against the note's pitch over its whole sustain\n");
    // A non-empty reason means the notes cannot be rendered here, and the section prints only that
    // reason.
    if (const std::string why = rendered::cannotRender(); !why.empty()) {
        std::printf("  skipped: %s\n\n", why.c_str());
        return;
    }
    std::vector<rendered::Note> notes;
    for (const Instrument& instrument : instruments())
        for (double bend : bends)
            for (int note : instrument.notes)
                notes.push_back({instrument.program, note, bend});
    // The yinfft pass reads instruments.wav from this directory, under the name passed to render.
    const std::filesystem::path cache = PULVANO_PITCH_RENDERS;
    const std::vector<float> samples = rendered::render(notes, cache, "instruments");
    if (samples.empty()) {
        std::printf("  skipped: fluidsynth did not render the notes\n\n");
        return;
    }
    const auto placed = rendered::placeAll(notes);
    // One tracker over the whole recording, as a tuner left listening while notes are played.
    const std::vector<PitchReading> readings = track(samples, 512);
    const bool aubio = haveAubio();
    const auto dir = scratchDir();
    std::filesystem::create_directories(dir);
    // Only aubio's text output goes in the scratch directory, which is removed as soon as the
    // frames are parsed.
    const auto frames = aubio ? aubioFrames(cache / "instruments.wav", dir / "instruments.txt")
                              : std::vector<std::pair<std::int64_t, double>>{};
    std::filesystem::remove_all(dir);

    std::printf("%-34s | %-54s | %-54s\n", "", "ours", "yinfft");
    std::printf("%-16s %5s %5s %5s | %-13s %-13s %-13s %5s %6s | %-13s %-13s %-13s %5s %6s\n",
                "instrument", "bend", "notes", "drift", "sustain", "own second", "heard", "wrong",
                "missed", "sustain", "own second", "heard", "wrong", "missed");
    // Median and p95 in one field, sized to the 13-character columns.
    auto pair = [](const std::vector<double>& v) {
        char text[32];
        std::snprintf(text, sizeof text, "%5.2f %6.2f", quantile(v, 0.5), quantile(v, 0.95));
        return std::string(text);
    };
    auto print = [&](const char* name, const std::string& bend, int count, const Heard& ours,
                     const Heard& theirs) {
        std::printf("%-16s %5s %5d %5.2f | %-13s %-13s %-13s %5d %6d", name, bend.c_str(), count,
                    quantile(ours.drift, 0.5), pair(ours.cents).c_str(), pair(ours.own).c_str(),
                    pair(ours.heard).c_str(), ours.wrong, ours.missed);
        if (aubio)
            std::printf(" | %-13s %-13s %-13s %5d %6d\n", pair(theirs.cents).c_str(),
                        pair(theirs.own).c_str(), pair(theirs.heard).c_str(), theirs.wrong,
                        theirs.missed);
        else
            std::printf(" | (aubiopitch not installed)\n");
    };
    Heard allOurs;
    Heard allTheirs;
    int allCount = 0;
    int noTruth = 0;
    // Walks placed[] in step with the notes. It advances even for a skipped note, because the
    // for-loop increments it.
    size_t at = 0;
    for (const Instrument& instrument : instruments()) {
        Heard instrumentOurs;
        Heard instrumentTheirs;
        int instrumentCount = 0;
        for (double bend : bends) {
            Heard ours;
            Heard theirs;
            int count = 0;
            for (size_t i = 0; i < instrument.notes.size(); ++i, ++at) {
                const rendered::Placed& p = placed[at];
                // Only readings inside (onset, onset + one second] are scored.
                const std::int64_t end = p.onset + pitchSampleRate;
                const auto truth = rendered::truthOf(samples, p);
                // The note's own pitch is measured from 0.2 s (rate / 5) after the attack up to
                // one second, starting from the nominal frequency of the note.
                const auto early = rendered::pitchOf(samples, size_t(p.onset + pitchSampleRate / 5),
                                                     size_t(end), rendered::nominalHz(p.note));
                // A note with either measure missing is dropped from every column and counted in
                // noTruth.
                if (!truth || !early) {
                    ++noTruth;
                    continue;
                }
                ++count;
                ours.drift.push_back(std::abs(centsOff(*early, *truth)));
                const auto local = [&](std::int64_t windowEnd) {
                    return rendered::heardAt(samples, p, windowEnd, *truth);
                };
                // A held reading repeats an earlier value, so it counts as a miss. Readings with
                // no value get no local measure.
                for (const PitchReading& r : readings)
                    if (r.sampleTime > p.onset && r.sampleTime <= end)
                        ours.add(r.held ? std::nullopt : r.hz, *truth, *early,
                                 r.held || !r.hz ? std::nullopt : local(r.sampleTime));
                for (const auto& [frameEnd, hz] : frames)
                    if (frameEnd > p.onset && frameEnd <= end)
                        theirs.add(hz > 0 ? std::optional(hz) : std::nullopt, *truth, *early,
                                   hz > 0 ? local(frameEnd) : std::nullopt);
            }
            char label[16];
            // "%+g" gives "+10" and "-25"; zero is printed as "0" rather than "+0".
            std::snprintf(label, sizeof label, "%+g", bend);
            print(instrument.name, bend == 0 ? "0" : label, count, ours, theirs);
            instrumentOurs.add(ours);
            instrumentTheirs.add(theirs);
            instrumentCount += count;
        }
        print(instrument.name, "all", instrumentCount, instrumentOurs, instrumentTheirs);
        allOurs.add(instrumentOurs);
        allTheirs.add(instrumentTheirs);
        allCount += instrumentCount;
    }
    print("every instrument", "all", allCount, allOurs, allTheirs);
    std::printf(
        "(median and p95; \"sustain\": against the frequency at which the note's first four\n"
        " partials are loudest together over its sustain, 0.2 s after the attack to the release,\n"
        " in one Hann window; \"own second\": against the same measure over 0.2 to 1 s;\n"
        " \"heard\": against the same measure over the window the reading was made from;\n"
        " \"drift\": median of the first two measures' difference per note; \"wrong\": readings\n"
        " over 50 cents"
        " off from the sustain, counted in the errors too; \"missed\": hops without a fresh\n"
        " reading; %d note(s) without a measurable sustain left out)\n\n",
        noTruth);
}

// From the first sample of the note to the first reading, over start positions across a hop.
void printOnset() {
    std::printf("Onset to first reading (ms), worst over 16 start positions within a hop\n");
    for (double hz : {30.87, 41.2, 82.41, 196.0, 440.0, 1400.0}) {
        std::printf("  %8.2f Hz:", hz);
        for (Kind kind : {Kind::pluck, Kind::missingFundamental}) {
            double worst = 0;
            for (int offset = 0; offset < hop; offset += hop / 16) {
                // Half a second of silence plus the offset comes before the note, and onset is the
                // index of the note's first sample.
                std::vector<float> s(size_t(pitchSampleRate / 2 + offset), 0.0f);
                const auto onset = std::int64_t(s.size());
                const auto note = kind == Kind::pluck ? pluck(TunerInstrument::bass, hz)
                                                      : harmonic(kind, hz, 1.0);
                s.insert(s.end(), note.begin(), note.end());
                // Stays at 1e9 if no reading ever has a value, and then shows up as the worst
                // time.
                double ms = 1e9;
                for (const PitchReading& r : track(s, 256))
                    if (r.hz) {
                        // The time from the onset to the first reading with a value; for example,
                        // 4410 samples at a 44100 Hz rate is 100 ms.
                        ms = double(r.sampleTime - onset) * 1000 / pitchSampleRate;
                        break;
                    }
                worst = std::max(worst, ms);
            }
            std::printf("  %s %6.1f", kindName(kind), worst);
        }
        std::printf("\n");
    }
    std::printf("\n");
}

// Listening to one second of a plucked string in noise, fed as the sound card delivers it.
void BM_ListeningCost(benchmark::State& state) {
    // The guitar's MIDI note 40, cut or padded to exactly one second, with 20 dB of noise from
    // seed 3.
    std::vector<float> s = pluck(TunerInstrument::guitar, freqOf(40, defaultRefHz));
    s.resize(size_t(pitchSampleRate));
    addNoise(s, 20, 3);
    PitchTracker tracker;
    const size_t block = size_t(state.range(0));
    // Consecutive blocks are fed in; a partial block at the end is dropped. The tracker keeps its
    // state from one iteration to the next.
    for (auto _ : state)
        for (size_t at = 0; at + block <= s.size(); at += block)
            benchmark::DoNotOptimize(tracker.push(std::span<const float>(s.data() + at, block)));
    // One iteration is one second of sound, so its CPU time is the share of a core.
    state.counters["core_percent"] =
        benchmark::Counter(double(state.iterations()) / 100,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Blocks of 256 and 1024 samples. The rate counter with kInvert works out to seconds × 100 /
// iterations, so 2 ms per iteration reads as 0.2 percent of a core.
BENCHMARK(BM_ListeningCost)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The accuracy rows again, as counters, so that the benchmark runner's summary shows them;
// the timed part is one hop's analysis.
void BM_Accuracy(benchmark::State& state, std::string name) {
    PitchDetector detector;
    const auto tone = harmonic(Kind::weakFundamental, 110, 0.2);
    // Only analyse on the first window-length stretch of the tone is timed; the counters below
    // come from the tables already printed.
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.analyse(std::span<const float>(tone.data(), window)));
    const Row& row = accuracyTable[name];
    state.counters["median_c"] = quantile(row.ours.cents, 0.5);
    state.counters["p95_c"] = quantile(row.ours.cents, 0.95);
    state.counters["octave_err"] = row.ours.octaveErrors;
    // The yinfft counters appear only if aubio produced any scored readings for the row.
    if (!row.aubio.cents.empty()) {
        state.counters["yinfft_median_c"] = quantile(row.aubio.cents, 0.5);
        state.counters["yinfft_p95_c"] = quantile(row.aubio.cents, 0.95);
        state.counters["yinfft_octave_err"] = row.aubio.octaveErrors;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Initialize takes the benchmark flags out of argv first; the tables then print before any
    // benchmark runs.
    benchmark::Initialize(&argc, argv);
    printAccuracy();
    printRealInstruments();
    printOnset();
    // Registration has to come after printAccuracy, because the row names only exist once the
    // table is filled.
    for (const auto& [name, row] : accuracyTable)
        benchmark::RegisterBenchmark(("BM_Accuracy/" + name).c_str(), BM_Accuracy, name)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
