#pragma once

#include "audio/metronome_engine.h"
#include "core/manual_time.h"
#include "settings/recording_store.h"
#include "support/scripted_audio_device.h"
#include "support/scripted_capture.h"
#include "tuner/pluck_testing.h"
#include "tuner/tuner_page.h"

#include <memory>

namespace pv::test {

// The tuner page's world: virtual time, a real engine on a scripted device, a store that
// records its writes and a scripted microphone, made afresh for every test function (make()
// from init(), clear() from cleanup()). The page goes before the engine.
struct TunerPageWorld {
    std::unique_ptr<ManualTime> time;
    std::unique_ptr<ScriptedAudioDevice> device;
    std::unique_ptr<MetronomeEngine> engine;
    std::unique_ptr<RecordingStore> store;
    std::unique_ptr<ScriptedCapture> mic;
    std::unique_ptr<TunerPageState> page;

    void make() {
        time = std::make_unique<ManualTime>();
        device = std::make_unique<ScriptedAudioDevice>();
        engine = std::make_unique<MetronomeEngine>(*device, *time, *time);
        store = std::make_unique<RecordingStore>();
        mic = std::make_unique<ScriptedCapture>(*time);
    }
    void clear() {
        page.reset();
        engine.reset();
    }
    QByteArray sounding() const { return soundingTone(*device); }
};

} // namespace pv::test
