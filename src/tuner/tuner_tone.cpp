/*
 * Plays a repeating reference pluck for one string of the current selection and keeps that
 * selection for the page. selectString plucks at once, then starts a periodic repeat from the
 * scheduler. Each pluck sets plucking_ and a single-shot timer clears it; every visible change
 * goes out through the onChanged callback. Selection edits stop the repeat first, since the same
 * string index may now mean another note. selectInstrument also cuts the engine's tuner voice,
 * while a new reference pitch replays the sounding string.
 */
#include "tuner_tone.h"

#include "audio/metronome_engine.h"
#include "audio/tone_synth.h"

namespace pv {

TunerTone::TunerTone(MetronomeEngine& engine, Scheduler& scheduler)
    : engine_(engine), scheduler_(scheduler) {}

void TunerTone::setSelection(const TunerSelection& selection) {
    selection_ = selection;
}

std::optional<int> TunerTone::activeNote() const {
    if (!activeString_)
        return std::nullopt;
    const auto& tunings = tuningsFor(selection_.instrument, selection_.count);
    // Bounds checks make a stale or out-of-range index mean silence instead of an access past the
    // list.
    if (selection_.tuningIx < 0 || selection_.tuningIx >= tunings.size())
        return std::nullopt;
    const auto& notes = tunings[selection_.tuningIx].midiNotes;
    if (*activeString_ < 0 || *activeString_ >= notes.size())
        return std::nullopt;
    return notes[*activeString_];
}

QString TunerTone::readout() const {
    const auto note = activeNote();
    return note ? readoutText(*note, selection_.refHz) : QString();
}

void TunerTone::selectString(int index) {
    // Tapping the sounding string again is a stop: the repeat ends and the engine's tuner voice is
    // cut.
    if (activeString_ == index) {
        stopTone();
        engine_.stopTuner();
        return;
    }
    // The old repeat is dropped before the new one starts, so two strings never alternate.
    repeatTimer_.reset();
    activeString_ = index;
    playActive();
    repeatTimer_ = scheduler_.periodic(repeatInterval, [this] { playActive(); });
    changed();
}

void TunerTone::playActive() {
    const auto note = activeNote();
    if (!note)
        return;
    const PluckParameters p = pluckParameters(selection_.instrument);
    engine_.playTuner(ClickSynth::buildPluckWav(p.brightness, p.seconds, p.decaySeconds,
                                                freqOf(*note, selection_.refHz)));
    plucking_ = true;
    // One flash per pluck: a newer pluck restarts it rather than being cut short by an older one.
    pluckTimer_ = scheduler_.singleShot(pluckFlash, [this] {
        plucking_ = false;
        changed();
    });
    changed();
}

void TunerTone::stopTone() {
    // The repeat timer is dropped even with no active string; changed() fires only when a string
    // actually stopped.
    repeatTimer_.reset();
    if (!activeString_)
        return;
    activeString_.reset();
    changed();
}

void TunerTone::silence() {
    stopTone();
    engine_.stopTuner();
}

void TunerTone::selectInstrument(TunerInstrument instrument) {
    if (instrument == selection_.instrument)
        return;
    silence();
    selection_.instrument = instrument;
    // Back to the instrument's default count and its first tuning.
    selection_.count = tuningsByInstrument(instrument).first().count;
    selection_.tuningIx = 0;
}

void TunerTone::selectCount(int count) {
    if (count == selection_.count)
        return;
    stopTone();
    selection_.count = count;
    selection_.tuningIx = 0;
}

void TunerTone::selectTuning(int tuningIx) {
    stopTone();
    selection_.tuningIx = tuningIx;
}

void TunerTone::selectRefHz(int refHz) {
    if (refHz == selection_.refHz)
        return;
    selection_.refHz = refHz;
    // Replays at once, so the new pitch is heard without waiting for the next repeat.
    if (activeString_)
        playActive();
}

void TunerTone::changed() {
    if (onChanged)
        onChanged();
}

} // namespace pv
