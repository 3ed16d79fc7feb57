#include "tempo.h"

#include <cmath>

namespace pv::tempo {

qint64 nearest(double value) {
    return qint64(std::round(value));
}

double measureMs(int beats, int bpm) {
    return double(beats) * 60000.0 / bpm;
}

qint64 measureMillis(int beats, int bpm) {
    return nearest(measureMs(beats, bpm));
}

qint64 measureFrames(int beats, int bpm) {
    // As the click renderer lays out a measure: the beat's length first, then the frames.
    return nearest((beats * (60.0 / bpm)) * sampleRate);
}

} // namespace pv::tempo
