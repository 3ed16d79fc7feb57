/*
 * Factories for timeline parts: `of` fills the fields, a loop gets repeats 0 (played until
 * replaced) and a count-in repeats 1. The Later variants leave `wav` empty and keep a render
 * callback holding copies of their parameters, which builds the same sound when called.
 */
#include "timeline.h"

#include <utility>

namespace pv {

TimelinePart TimelinePart::of(QByteArray wav, int bpm, int beats, int repeats) {
    TimelinePart part;
    part.wav = std::move(wav);
    part.bpm = bpm;
    part.beats = beats;
    part.repeats = repeats;
    return part;
}

TimelinePart TimelinePart::loop(const MeasureSound& sound) {
    return of(ClickSynth::buildMeasureWav(sound), sound.bpm, sound.beats, 0);
}

TimelinePart TimelinePart::countIn(int beats, int bpm) {
    return of(ClickSynth::buildCountInWav(beats, bpm), bpm, beats, 1);
}

TimelinePart TimelinePart::loopLater(const MeasureSound& sound) {
    TimelinePart part = of({}, sound.bpm, sound.beats, 0);
    part.render = [sound] { return ClickSynth::buildMeasureWav(sound); };
    return part;
}

TimelinePart TimelinePart::countInLater(int beats, int bpm) {
    TimelinePart part = of({}, bpm, beats, 1);
    part.render = [beats, bpm] { return ClickSynth::buildCountInWav(beats, bpm); };
    return part;
}

} // namespace pv
