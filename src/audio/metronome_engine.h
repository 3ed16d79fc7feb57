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

    // Length of a WAV image from its header, in microseconds (1 s when unreadable).
    static qint64 wavDuration(const QByteArray& wav);

    // Time since the current main sound started.
    const Stopwatch& playClock() const { return playClock_; }
    double masterVolume() const { return masterVolume_; }
    bool hasMainVoice() const { return mainVoice_.has_value(); }
    bool hasTunerVoice() const { return tunerVoice_.has_value(); }
    bool hasEffectVoice() const { return effectVoice_.has_value(); }
    int soundCounter() const { return soundCounter_; }

    static constexpr Millis retryDelay{30};
    static constexpr Millis effectTail{150};

private:
    Completion enqueue(std::function<Completion()> operation);
    void runNext();
    Async playWav(QByteArray wav, bool looping, int generation);
    Async stopCurrent();
    Async stopEffect();
    Async releaseTunerVoice();
    Async releaseAll();
    Async playEffectOp(QByteArray wav, int generation);
    Async playTunerOp(QByteArray wav, int generation);
    void applyGlobalVolume();
    Completion sleep(Millis delay);

    AudioDevice& audio_;
    Scheduler& scheduler_;
    std::optional<int> mainSound_;
    std::optional<int> mainVoice_;
    std::optional<int> tunerSound_;
    std::optional<int> tunerVoice_;
    std::optional<int> effectSound_;
    std::optional<int> effectVoice_;
    TimerHandle effectStopTimer_;
    int soundCounter_ = 0;
    Completion queueTail_ = Completion::completed();
    int mainGeneration_ = 0;
    int tunerGeneration_ = 0;
    int effectGeneration_ = 0;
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
    std::shared_ptr<bool> alive_;
};

} // namespace pv
