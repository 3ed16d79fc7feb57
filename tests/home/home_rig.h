#pragma once

#include "home/home_page_state.h"
#include "home/tabs.h"
#include "home/tuner_host.h"
#include "home/trainer_run.h"
#include "home/transport.h"
#include "home/window_modes.h"
#include "support/home_world.h"
#include "support/scripted_audio_device.h"

#include <QRegularExpression>
#include <functional>

namespace pv::test {

// The home screen on virtual time with a scripted audio device (see HomeWorld for the rest).
// Engine steps run once time moves (runDue/advance).
struct HomeRig : HomeWorld {
    ScriptedAudioDevice audio;
    HomePageState home{services(audio)};
    MetronomeTransport& transport = *home.transport();
    int localeClears = 0;
    int writtenWhenLocaleCleared = -1;

    // `seed` fills the store as a previous run left it; loading happens in initState.
    explicit HomeRig(const std::function<void(MemoryStore&)>& seed = {}, bool init = true) {
        // The main voice's stream plays in virtual time.
        audio.clock = &time;
        if (seed)
            seed(store.values);
        home.clearLocaleOverride = [this] {
            ++localeClears;
            writtenWhenLocaleCleared = int(store.written.size());
            return Completion::completed();
        };
        if (init)
            home.initState();
    }

    // Starts the metronome and lets the engine's queue run.
    void start() {
        transport.startMetronome();
        time.runDue();
    }
    // Moves virtual time on and shows one frame.
    void frameAfter(Millis by) {
        time.advance(by);
        ticker.frame();
    }
    // The WAV image the main voice is playing, or nothing when no voice plays.
    QByteArray playingWav() const {
        if (audio.voices.size() != 1)
            return {};
        const auto [voice, sound] = *audio.voices.begin();
        if (sound >= 0)
            return audio.sounds.at(sound).wav;
        const QList<QByteArray> heard = audio.heard(voice);
        return heard.isEmpty() ? QByteArray() : heard.last();
    }
    // How many measure loops have begun to sound on the main voice.
    int loopStarts() const {
        const QByteArray countIn = ClickSynth::buildCountInWav(home.beats(), home.bpm());
        int starts = 0;
        for (const auto& [voice, sound] : audio.voices)
            for (const QByteArray& wav : audio.heard(voice))
                starts += wav != countIn;
        return starts;
    }
    int loads() const { return int(audio.log.filter(QStringLiteral("load ")).size()); }
    QByteArray loopWav() const { return ClickSynth::buildMeasureWav(home.measureSound()); }
};

// Seeds for the store.
// The keys one save of the settings writes, one per field of the saved table.
inline qsizetype keysPerSave() {
    return qsizetype(settingsSaveFields().size());
}

inline void noCountIn(MemoryStore& s) {
    s.setBool(QStringLiteral("countInEnabled"), false);
}

} // namespace pv::test
