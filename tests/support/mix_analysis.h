#pragma once

#include "audio/click_synth.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace pv::test {

// Where each click of a mix begins: the sample before the first audible one after at least
// 500 silent samples (the mix is silent between clicks). `offset` is added to every position.
inline QList<qint64> onsets(const std::vector<float>& s, qint64 offset = 0) {
    QList<qint64> found;
    qint64 quietSince = -1000;
    for (qint64 i = 0; i < qint64(s.size()); ++i) {
        if (std::fabs(s[size_t(i)]) > 1e-4f) {
            if (i - quietSince > 500)
                found << offset + i - 1;
            quietSince = i;
        }
    }
    return found;
}

inline float peak(const std::vector<float>& s, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < s.size(); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

// The samples of a WAV image as the mixer sees them.
inline std::vector<float> decoded(const QByteArray& wav) {
    std::vector<float> out(size_t((wav.size() - 44) / 2));
    for (size_t i = 0; i < out.size(); ++i) {
        qint16 v;
        std::memcpy(&v, wav.constData() + 44 + 2 * i, 2);
        out[i] = float(v) / 32768.0f;
    }
    return out;
}

// Where every click of `sound` sits when its loop begins at `from`, up to `until`.
inline QList<qint64> loopClicks(const MeasureSound& sound, qint64 from, qint64 until) {
    QList<qint64> at;
    const qint64 n = ClickSynth::samplesPerMeasure(sound.beats, sound.bpm);
    for (qint64 m = from; m < until; m += n)
        for (int beat = 0; beat < sound.beats; ++beat) {
            const qint64 click = m + ClickSynth::clickOffset(beat, 0, 1, sound.bpm, 0.5);
            if (click < until)
                at << click;
        }
    return at;
}

inline qint64 micros(qint64 frames) {
    return frames * 1'000'000 / ClickSynth::sampleRate;
}

// The largest difference between `count` samples of the mix from `from` and the wanted
// samples from `wantFrom` (repeated when shorter).
inline float worstDifference(const std::vector<float>& mix, qint64 from,
                             const std::vector<float>& want, qint64 wantFrom, qint64 count) {
    float worst = 0;
    for (qint64 i = 0; i < count; ++i)
        worst = std::max(worst, std::fabs(mix[size_t(from + i)] -
                                          want[size_t((wantFrom + i) % qint64(want.size()))]));
    return worst;
}

} // namespace pv::test
