#pragma once

#include "audio_device.h"
#include "click_synth.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/scheduler.h"

#include <QLoggingCategory>
#include <deque>
#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace pv {

// The only component that talks to the audio engine. Three independent voices: main
// (measures, count-ins, trainer stages), effect (previews, celebration) and tuner. Every
// audio step runs in request order through one queue; per-voice generation counters let
// a newer request cancel one that has not finished yet.
class MetronomeEngine {
public:
    MetronomeEngine(AudioDevice& audio, const Clock& clock, Scheduler& scheduler);
    ~MetronomeEngine();
    MetronomeEngine(const MetronomeEngine&) = delete;
    MetronomeEngine& operator=(const MetronomeEngine&) = delete;

    Completion init();
    Completion start(const MeasureSound& sound);
    Completion playOnce(const QByteArray& wav);
    Completion stop();
    Completion playEffect(const QByteArray& wav);
    Completion playTuner(const QByteArray& wav);
    Completion stopTuner();
    void setMasterVolume(double volume);
    Completion dispose();

    // Time since the current main sound started.
    const Stopwatch& playClock() const { return playClock_; }
    double masterVolume() const { return masterVolume_; }
    bool hasMainVoice() const { return main_.handle.has_value(); }
    bool hasTunerVoice() const { return tuner_.handle.has_value(); }
    bool hasEffectVoice() const { return effect_.handle.has_value(); }
    int soundCounter() const { return soundCounter_; }

    static constexpr Millis retryDelay{30};
    static constexpr Millis effectTail{150};

private:
    // One of the three voices: its sound and voice handles, its generation counter, and
    // how a play on it behaves.
    struct Voice {
        const char* soundPrefix; // sound names are prefix + soundCounter + ".wav"
        int attempts;            // the main voice retries once, 30 ms later
        bool checkValid;         // a play must return a handle the engine confirms
        bool protect;            // never stolen by the audio engine for other voices
        QString invalidHandle;   // the error when the handle is refused
        std::optional<int> sound;
        std::optional<int> handle;
        int generation = 0;
    };

    Completion enqueue(std::function<Completion()> operation);
    void runNext();
    Completion sleep(Millis delay);
    // The one play path: release what the voice holds, then load and play `wav` on it
    // unless a newer request overtook this one (generation g). Fails when the audio engine
    // refuses the sound or the voice; an overtaken request simply ends. Afterwards the
    // voice holds a handle exactly when this request's sound plays.
    Async playOn(Voice& voice, QByteArray wav, bool looping, int generation);
    // The one release path: take the voice's handles, stop the voice, free the sound.
    Async release(Voice& voice);
    Async playMain(QByteArray wav, bool looping, int generation);
    Async stopCurrent();
    Async stopEffect();
    Async playEffectOp(QByteArray wav, int generation);
    Async releaseAll();
    void applyGlobalVolume();

    AudioDevice& audio_;
    Scheduler& scheduler_;
    Voice main_;
    Voice effect_;
    Voice tuner_;
    TimerHandle effectStopTimer_;
    int soundCounter_ = 0;
    Completion queueTail_ = Completion::completed();
    double masterVolume_ = 1.0;
    Stopwatch playClock_;

    struct Queued {
        std::function<Completion()> operation;
        Completion done;
    };
    std::deque<Queued> queue_;
    bool queueRunning_ = false;
    TimerHandle queueKick_;
    TimerHandle retryTimer_;
    RequestGuard life_; // retired with the engine: late continuations do nothing
};

} // namespace pv
