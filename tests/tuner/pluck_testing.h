#pragma once

#include "audio/tone_synth.h"
#include "support/scripted_audio_device.h"
#include "tuner/tuner_model.h"

namespace pv::test {

// The tone the tuner plays for a note of an instrument at a reference pitch.
inline QByteArray pluckOf(TunerInstrument instrument, int note, int refHz) {
    const PluckParameters p = pluckParameters(instrument);
    return ClickSynth::buildPluckWav(p.brightness, p.seconds, p.decaySeconds, freqOf(note, refHz));
}

// The one tuner tone sounding on the device now, or an empty array when silent.
inline QByteArray soundingTone(const ScriptedAudioDevice& device) {
    if (device.voices.size() != 1)
        return device.voices.empty() ? QByteArray() : QByteArray("<several voices>");
    return device.sounds.at(device.voices.begin()->second).wav;
}

} // namespace pv::test
