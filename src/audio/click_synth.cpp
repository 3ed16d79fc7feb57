/*
 * Synthesises metronome clicks as samples and packs them into mono 16-bit PCM WAV images. Each
 * timbre's click is computed once from decaying sines or noise. planMeasure turns a MeasureSound
 * into click offsets and gains within one measure. renderStep and buildStepWav lay those out over
 * several measures; buildStepWav mixes and encodes only two measures and copies the rest.
 * wavDuration and wavFrames read back the header fields that writeHeader writes.
 */
#include "click_synth.h"

#include "core/async.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pv::ClickSynth {

namespace {

// One click of a timbre at gain 1. A click is the same wherever it sits, so the
// renderer scales and adds this instead of evaluating exp and sin per sample.
const Samples& clickShape(ClickTimbre timbre) {
    // Built once, on the first call, under the language's guarded static initialisation; every
    // shape is sineLength samples long, and longer noise is cut there.
    static const auto shapes = [] {
        std::array<Samples, allTimbres.size()> result;
        for (ClickTimbre t : allTimbres) {
            Samples s(sineLength, 0.0);
            switch (t) {
            case ClickTimbre::beepHigh:
                addSine(s, 0, 1.0, 90, 1760);
                break;
            case ClickTimbre::beepMid:
                addSine(s, 0, 1.0, 90, 1175);
                break;
            case ClickTimbre::beepLow:
                addSine(s, 0, 1.0, 90, 880);
                break;
            case ClickTimbre::wood:
                addSine(s, 0, 0.9, 150, 760);
                addSine(s, 0, 0.45, 220, 1900);
                break;
            case ClickTimbre::tick:
                addNoise(s, 0, 0.8);
                addSine(s, 0, 0.35, 300, 2600);
                break;
            }
            // Indexed by the enum's int value, so each timbre's value must be below
            // allTimbres.size().
            result[int(t)] = std::move(s);
        }
        return result;
    }();
    return shapes[int(timbre)];
}

// Little-endian, as the RIFF format stores its integer fields.
void putLE16(char* p, quint16 v) {
    p[0] = char(v & 0xff);
    p[1] = char(v >> 8);
}

void putLE32(char* p, quint32 v) {
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xff);
}

} // namespace

// Sample offset of a pulse from the measure start. Swing above 0.5 delays the off-beats. With 2
// pulses the second sits at swing of the beat; with 4, pulses 1 and 3 move from 0.25 and 0.75 to
// swing/2 and 0.5 + swing/2. For example, bpm 120, beat 1, pulse 1 of 2, swing 0.6 gives (0.6 + 1)
// × 0.5 s = 0.8 s, times sampleRate.
int clickOffset(int beat, int pulse, int pulses, int bpm, double swing) {
    const double secondsPerBeat = 60.0 / bpm;
    double c = double(pulse) / pulses;
    if (swing > 0.5) {
        if (pulses == 2 && pulse == 1)
            c = swing;
        else if (pulses == 4 && pulse % 2 == 1)
            c = (pulse - 1) / 4.0 + swing / 2;
    }
    return int(nearest(((c + beat) * secondsPerBeat) * sampleRate));
}

namespace {

struct Click {
    int offset;
    ClickTimbre timbre;
    double gain;
};

struct MeasurePlan {
    qint64 length = 0;
    std::vector<Click> clicks;
};

// The clicks of one measure with their clamped gains, in rendering order.
MeasurePlan planMeasure(const MeasureSound& in, int measures) {
    if (in.levels.isEmpty())
        throw Error(QStringLiteral("The accent level list is empty"));
    // Both checks throw before any buffer is sized, so the renderers never allocate for bad input.
    if (in.beats < 1 || in.bpm < 1 || in.pulses < 1 || measures < 1)
        throw Error(QStringLiteral("Beats, tempo, pulses and measures must be positive"));

    const double accentVolume = std::clamp(in.accentVolume, 0.0, 1.0);
    const double normalVolume = std::clamp(in.normalVolume, 0.0, 1.0);
    const double subVolume = std::clamp(in.subVolume, 0.0, 1.0);
    // The clamp keeps off-beats between even timing (0.5) and three quarters of the beat; below
    // 0.5 they would move earlier.
    const double swing = std::clamp(in.swing, 0.5, 0.75);

    MeasurePlan plan;
    plan.length = samplesPerMeasure(in.beats, in.bpm);
    plan.clicks.reserve(size_t(in.beats) * in.pulses);
    for (int j = 0; j < in.beats; ++j) {
        for (int k = 0; k < in.pulses; ++k) {
            Click click{clickOffset(j, k, in.pulses, in.bpm, swing), in.subTimbre, 0.0};
            // Every pulse after a beat's first is a subdivision and keeps subTimbre, whatever the
            // beat's level.
            if (k > 0) {
                click.gain = subVolume * subGain;
            } else {
                // Levels repeat when there are fewer of them than beats; for example, 2 levels
                // over 4 beats means beats 2 and 3 reuse levels 0 and 1.
                switch (in.levels[j % in.levels.size()]) {
                case level::accent:
                    click = {click.offset, in.accentTimbre, accentVolume};
                    break;
                case level::secondary:
                    click = {click.offset, in.accentTimbre, secondaryGain * accentVolume};
                    break;
                case level::normal:
                    click = {click.offset, in.normalTimbre, normalVolume * normalGain};
                    break;
                // Any other level gets gain 0 and so no click.
                default:
                    click.gain = 0.0;
                }
            }
            // A volume of 0 also yields gain 0, so a silent click never reaches the renderers.
            if (click.gain > 0)
                plan.clicks.push_back(click);
        }
    }
    return plan;
}

// Fills header bytes 0 to 43. The RIFF size is 36 plus the data bytes, the fmt chunk is 16 bytes,
// format 1, one channel, two bytes per sample for byte rate and block align, and 16 bits.
void writeHeader(char* p, quint32 samples) {
    std::memcpy(p, "RIFF", 4);
    putLE32(p + 4, 2 * samples + 36);
    std::memcpy(p + 8, "WAVE", 4);
    std::memcpy(p + 12, "fmt ", 4);
    putLE32(p + 16, 16);
    putLE16(p + 20, 1);
    putLE16(p + 22, 1);
    putLE32(p + 24, sampleRate);
    putLE32(p + 28, sampleRate * 2);
    putLE16(p + 32, 2);
    putLE16(p + 34, 16);
    std::memcpy(p + 36, "data", 4);
    putLE32(p + 40, 2 * samples);
}

void encodeSamples(const double* in, qint64 n, unsigned char* out) {
    for (qint64 i = 0; i < n; ++i) {
        const double v = std::clamp(in[i], -1.0, 1.0) * 32767.0;
        // Halves away from zero, without the cost of a library call per sample.
        const int s = v >= 0 ? int(v + 0.5) : -int(-v + 0.5);
        // The signed value's two's-complement bits are written low byte first.
        const quint16 u = quint16(qint16(s));
        out[2 * i] = u & 0xff;
        out[2 * i + 1] = u >> 8;
    }
}

} // namespace

Samples renderStep(const MeasureSound& in, int measures) {
    const MeasurePlan plan = planMeasure(in, measures);
    // Measure m starts at m × length, and clicks ring into the next measure by addition; only the
    // last measure's tail is cut at the buffer end.
    Samples buffer(size_t(plan.length * measures), 0.0);
    for (int m = 0; m < measures; ++m)
        for (const Click& c : plan.clicks)
            addTimbre(buffer, m * plan.length + c.offset, c.timbre, c.gain);
    return buffer;
}

QByteArray buildStepWav(const MeasureSound& in, int measures) {
    // Every measure holds the same clicks, and a click rings for at most one sine length,
    // so a stage is: the first measure, then copies of a "steady" measure that also carries
    // the tail of the previous measure's late clicks. Two measures are mixed and encoded;
    // the rest is copied, which keeps a two-minute stage close to the cost of writing it.
    const MeasurePlan plan = planMeasure(in, measures);
    const qint64 length = plan.length;
    // Only at tempos far beyond any control's range would a click outlast a measure.
    if (length < sineLength)
        return encodeWav(renderStep(in, measures));
    const qint64 total = length * measures;
    // The extra sineLength samples catch the tail of the first measure's late clicks.
    Samples first(size_t(length + sineLength), 0.0);
    for (const Click& c : plan.clicks)
        addTimbre(first, c.offset, c.timbre, c.gain);

    QByteArray wav(int(headerSize + 2 * total), Qt::Uninitialized);
    writeHeader(wav.data(), quint32(total));
    auto* data = reinterpret_cast<unsigned char*>(wav.data() + headerSize);
    // The first measure has no preceding tail, so it is encoded from first as is.
    encodeSamples(first.data(), length, data);
    // A single measure ends here; its tail is dropped, just as renderStep drops it.
    if (measures == 1)
        return wav;

    Samples steady(first.begin(), first.begin() + length);
    // Folds the first measure's tail into the start of the steady measure, which is what every
    // later measure receives from its predecessor.
    for (qint64 i = 0; i < sineLength; ++i)
        steady[size_t(i)] += first[size_t(length + i)];
    encodeSamples(steady.data(), length, data + 2 * length);
    // For example, with 4 measures the encoded measure 1 is copied byte for byte into measures 2
    // and 3.
    for (int m = 2; m < measures; ++m)
        std::memcpy(data + 2 * length * m, data + 2 * length, size_t(2 * length));
    return wav;
}

QByteArray buildMeasureWav(const MeasureSound& sound) {
    return buildStepWav(sound, 1);
}

QByteArray buildCountInWav(int beats, int bpm) {
    if (beats < 1 || bpm < 1)
        throw Error(QStringLiteral("Beats and tempo must be positive"));
    const double secondsPerBeat = 60.0 / bpm;
    // Exactly beats beats long; each beep starts on its beat, so the last one may be cut at the
    // end.
    Samples buffer(size_t(nearest((beats * secondsPerBeat) * sampleRate)), 0.0);
    for (int i = 0; i < beats; ++i)
        addSine(buffer, nearest((i * secondsPerBeat) * sampleRate), countInAmplitude, countInDecay,
                countInFrequency);
    return encodeWav(buffer);
}

QByteArray buildPreviewWav(ClickTimbre timbre) {
    Samples buffer(previewLength, 0.0);
    addTimbre(buffer, 0, timbre, previewGain);
    return encodeWav(buffer);
}

void addTimbre(Samples& buffer, qint64 start, ClickTimbre timbre, double gain) {
    const Samples& shape = clickShape(timbre);
    const qint64 size = qint64(buffer.size());
    // A start outside the buffer adds nothing; unlike addSine, a negative start is not drawn in
    // part.
    if (start < 0 || start >= size)
        return;
    // Cuts the shape off at the buffer end.
    const qint64 n = std::min<qint64>(qint64(shape.size()), size - start);
    double* out = buffer.data() + start;
    const double* in = shape.data();
    for (qint64 i = 0; i < n; ++i)
        out[i] += gain * in[i];
}

void addSine(Samples& buffer, qint64 start, double amplitude, double decayRate, double frequency) {
    const double omega = frequency * twoPi;
    const qint64 size = qint64(buffer.size());
    // Samples before the buffer are skipped and the loop stops at its end, so a sine may straddle
    // either edge.
    for (qint64 i = 0; i < sineLength && start + i < size; ++i) {
        if (start + i < 0)
            continue;
        const double t = double(i) / sampleRate;
        buffer[size_t(start + i)] += std::exp(-t * decayRate) * amplitude * std::sin(omega * t);
    }
}

void addNoise(Samples& buffer, qint64 start, double amplitude) {
    // The shift right sees the untruncated left-shifted value; kept exactly so that
    // every burst matches the reference sequence.
    quint64 x = 0x9E3779B9u;
    const qint64 size = qint64(buffer.size());
    // x is reseeded on every call and advances even for skipped samples, so every burst is the
    // same sequence, indexed from its own start.
    for (qint64 i = 0; i < noiseLength && start + i < size; ++i) {
        const quint64 a = x ^ (x << 13);
        const quint64 b = a ^ (a >> 17);
        x = (b ^ (b << 5)) & 0xffffffffu;
        if (start + i < 0)
            continue;
        // Maps the 32-bit state onto [-1, 1].
        const double noise = (double(x) / 4294967295.0) * 2 - 1;
        const double t = double(i) / sampleRate;
        buffer[size_t(start + i)] += std::exp(-t * noiseDecay) * amplitude * noise;
    }
}

// The sample count goes into 32-bit header fields.
QByteArray encodeWav(const Samples& samples) {
    const quint32 n = quint32(samples.size());
    QByteArray wav(int(headerSize + 2 * qsizetype(n)), Qt::Uninitialized);
    writeHeader(wav.data(), n);
    encodeSamples(samples.data(), qint64(n),
                  reinterpret_cast<unsigned char*>(wav.data() + headerSize));
    return wav;
}

qint64 wavDuration(const QByteArray& wav) {
    constexpr qint64 oneSecond = 1'000'000;
    // A buffer too short for a header counts as one second long, as does a zero byte rate.
    if (wav.size() < headerSize)
        return oneSecond;
    // Reads a little-endian 32-bit field at a byte offset, shifting in the highest byte first.
    const auto le32 = [&](int at) {
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(wav[at + i]);
        return v;
    };
    const quint32 byteRate = le32(28);
    const quint32 dataLength = le32(40);
    if (byteRate == 0)
        return oneSecond;
    // Rounds up to whole microseconds; for example, 3 data bytes at a byte rate of 2 give 1 500
    // 000.
    return qint64(std::ceil(double(dataLength) * 1'000'000.0 / double(byteRate)));
}

qint64 wavFrames(const QByteArray& wav) {
    if (wav.size() < headerSize)
        return 0;
    quint32 dataLength = 0;
    for (int i = 3; i >= 0; --i)
        dataLength = (dataLength << 8) | quint8(wav[40 + i]);
    // The header's data length is capped by the bytes actually present, then halved because each
    // frame is two bytes.
    return std::min<qint64>(dataLength, wav.size() - headerSize) / 2;
}

} // namespace pv::ClickSynth
