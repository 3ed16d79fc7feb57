#pragma once

#include "music/meter.h"
#include "music/tempo.h"

#include <QByteArray>
#include <vector>

namespace pv {

using Samples = std::vector<double>;

// What one measure sounds like: the inputs of the measure and stage renderers.
struct MeasureSound {
    ClickTimbre accentTimbre = ClickTimbre::beepHigh;
    Levels levels = {3, 1, 2, 1};
    int beats = 4;
    int bpm = 120;
    int pulses = 1;
    double accentVolume = 1.0;
    double normalVolume = 1.0;
    double subVolume = 1.0;
    double swing = 0.5; // 0.5 = straight
    ClickTimbre normalTimbre = ClickTimbre::beepMid;
    ClickTimbre subTimbre = ClickTimbre::beepLow;

    bool operator==(const MeasureSound&) const = default;
};

// Renders every sound of the program as a complete WAV image in memory (16-bit PCM, mono,
// 44,100 Hz). Stateless; every click sits at an exact sample position.
namespace ClickSynth {

constexpr int sampleRate = tempo::sampleRate;
constexpr int sineLength = 2205;  // 50 ms
constexpr int noiseLength = 1323; // 30 ms
constexpr double noiseDecay = 320;
constexpr double twoPi = 6.283185307179586;
constexpr int previewLength = 15435; // nearest(44100 * 0.35)
constexpr double previewGain = 0.9;
constexpr double countInFrequency = 660;
constexpr double countInDecay = 90;
constexpr double countInAmplitude = 0.6;
constexpr double secondaryGain = 0.55;
constexpr double normalGain = 0.85;
constexpr double subGain = 0.45;
constexpr int headerSize = 44;

using tempo::nearest;

// Samples of one measure at the tempo: nearest(beats * 60 / bpm * 44100).
inline int samplesPerMeasure(int beats, int bpm) {
    return int(tempo::measureFrames(beats, bpm));
}
// Offset of pulse `pulse` of beat `beat` within the measure, swing applied.
int clickOffset(int beat, int pulse, int pulses, int bpm, double swing);

// `measures` identical measures in one buffer. Throws pv::Error on an empty level list
// or a non-positive count; volumes and swing are clamped.
QByteArray buildStepWav(const MeasureSound& sound, int measures);
QByteArray buildMeasureWav(const MeasureSound& sound);
QByteArray buildCountInWav(int beats, int bpm);
QByteArray buildPreviewWav(ClickTimbre timbre);

// The sample buffer behind buildStepWav, before encoding.
Samples renderStep(const MeasureSound& sound, int measures);

void addTimbre(Samples& buffer, qint64 start, ClickTimbre timbre, double gain);
void addSine(Samples& buffer, qint64 start, double amplitude, double decayRate, double frequency);
void addNoise(Samples& buffer, qint64 start, double amplitude);

QByteArray encodeWav(const Samples& samples);
// Length of a WAV image as encodeWav writes it, in microseconds, read from its header:
// ceil(data length / byte rate). A buffer too short for a header, or one whose byte rate
// is 0, counts as one second.
qint64 wavDuration(const QByteArray& wav);
// Samples of a WAV image as encodeWav writes it (mono, 16 bit); 0 for anything shorter
// than a header.
qint64 wavFrames(const QByteArray& wav);

} // namespace ClickSynth
} // namespace pv
