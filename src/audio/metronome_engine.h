#pragma once

#include "audio_device.h"
#include "click_synth.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "heard_position.h"
#include "silent_device.h"
#include "stream_plan.h"
#include "timeline.h"

#include <QLoggingCategory>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

    // Opens the output. When none can be opened it fails, and from then on every voice
    // plays silently in time (outputMissing()).
    Completion init();
    // Loops the measure. When the main voice already continues into this very loop (a
    // count-in followed by it), the sound is left alone and only the play position counts
    // from the loop's start.
    Completion start(const MeasureSound& sound);
    Completion playOnce(const QByteArray& wav);
    // Plays the timeline on the main voice. From silence it starts at once; while the main
    // voice plays, the timeline replaces it from the next beat of the sounding pulse that
    // is not yet committed to the device, so the new sound keeps the old grid: no double
    // click and no gap longer than one old beat.
    Completion play(Timeline timeline);
    // Plays the timeline right after the part tagged `tag` ends, to the sample: what
    // follows a sound played once. From silence, or when that part is gone, at once.
    Completion append(Timeline timeline, int afterTag);
    // Replaces what sounds with the timeline beat for beat: its first frame lies
    // `offsetFrames` after the start of the part tagged `tag`, and it takes over at its
    // first beat that is not yet committed to the device (skipping into itself when that
    // is later than its first frame). When all of it is committed already, nothing
    // changes and the timeline's tag is never heard. From silence, or when that part is
    // gone, it plays at once from its start.
    Completion replaceAligned(Timeline timeline, int tag, qint64 offsetFrames);
    Completion stop();
    Completion playEffect(const QByteArray& wav);
    Completion playTuner(const QByteArray& wav);
    Completion stopTuner();
    // Completes once every request made so far has run.
    Completion settled() const { return queueTail_; }
    void setMasterVolume(double volume);
    Completion dispose();

    // Heard position on the main voice: the device's play position minus its output
    // latency, carried on between the device's reports; a stopwatch from the stream's
    // start where the device cannot tell.
    PlayPosition playPosition() const;
    // The heard time since the start of the part tagged `tag`: negative while it is still
    // ahead; nothing when no such part is planned or heard.
    std::optional<qint64> heardMicrosSince(int tag) const;
    double masterVolume() const { return masterVolume_; }
    bool hasMainVoice() const { return main_.handle.has_value(); }
    bool hasTunerVoice() const { return tuner_.handle.has_value(); }
    bool hasEffectVoice() const { return effect_.handle.has_value(); }
    int soundCounter() const { return soundCounter_; }
    // No sound output could be opened: everything plays, but nothing is heard.
    bool outputMissing() const { return outputMissing_; }

    static constexpr Millis retryDelay{30};
    static constexpr Millis effectTail{150};
    // The stream is kept this far ahead of the play position, in chunks copied from the
    // rendered sounds. It has to outlast the longest stall of the UI thread that feeds it,
    // and it delays a change by as much. One pump a chunk keeps three chunks or more queued,
    // and wakes the UI thread less than a pump per displayed frame would.
    static constexpr Millis pumpInterval{50};
    static constexpr qint64 lookAheadFrames = 8820; // 200 ms
    static constexpr qint64 chunkFrames = 2205;     // 50 ms

private:
    // One of the three voices: its sound and voice handles, its generation counter, and
    // how a play on it behaves.
    struct Voice {
        const char* soundPrefix = ""; // sound names are prefix + soundCounter + ".wav"
        int attempts = 1;             // the main voice retries once, 30 ms later
        bool checkValid = false;      // a play must return a handle the engine confirms
        bool protect = false;         // never stolen by the audio engine for other voices
        QString invalidHandle{};      // the error when the handle is refused
        bool streams = false;         // plays a timeline on a stream instead of one sound
        std::vector<int> sounds{};
        std::optional<int> handle{};
        int generation = 0;
    };

    // The request queue: every operation runs from the event loop, one after the other.
    Completion enqueue(std::function<Completion()> operation);
    void runNext();
    Completion sleep(Millis delay);

    // A voice's lifecycle: load, play (with retry), release.
    //
    // The one play path: release what the voice holds, then load the timeline's sounds and
    // play them on it (the first one, on a voice that does not stream) unless a newer
    // request overtook this one (generation g). Fails when the audio engine
    // refuses the sound or the voice; an overtaken request simply ends. Afterwards the
    // voice holds a handle exactly when this request's sound plays.
    Async playOn(Voice& voice, Timeline timeline, int generation);
    // Loads one sound per part into `sounds`; leaves it empty when overtaken or the engine
    // is gone, and fails with the decoder's message.
    Async loadParts(Voice& voice, Timeline timeline, int generation,
                    std::shared_ptr<std::vector<int>> sounds);
    // The one release path: take the voice's handles, stop the voice, free the sound.
    Async release(Voice& voice);
    Async releaseAll();

    // The main voice.
    //
    // Renders the parts that are rendered late on the device's executor, then plays the
    // timeline on the main voice unless a newer request overtook it meanwhile.
    Async renderThenPlay(Timeline timeline, int generation, bool keepSameLoop,
                         std::optional<StreamAnchor> anchor = std::nullopt);
    Async playMain(Timeline timeline, int generation, bool keepSameLoop,
                   std::optional<StreamAnchor> anchor);
    // Puts the loaded timeline onto the open stream where the anchor (or, without one, the
    // sounding pulse) says. False when there is no such place any more, and the timeline
    // has to start afresh. `sounds` are freed unless the stream plays them.
    bool placeOnOpenStream(const Timeline& timeline, const std::vector<int>& sounds,
                           const std::optional<StreamAnchor>& anchor);
    Async stopCurrent();

    // The main stream.
    int startStream(const Timeline& timeline, const std::vector<int>& sounds);
    // Places the timeline on the stream (see StreamPlan::placeFrom) and frees the sounds that
    // are no longer needed.
    void placeFrom(qint64 start, qint64 cut, const Timeline& timeline,
                   const std::vector<int>& sounds);
    // Forgets the stream's plan and stops feeding it.
    void dropStreamPlan();
    // Frees a sound the main voice held.
    void releaseMainSound(int sound);
    // Tops the stream up to the look-ahead and frees what has played.
    void pump();
    // Heard position on the stream in microseconds, moving on between the device's reports.
    qint64 heardFromDevice() const;
    bool streamAlive() const;
    // The main stream is open and still being fed or played.
    bool streamOpen() const;
    bool continuesIntoLoop(const QByteArray& wav) const;

    // The effect voice: stops itself once its sound has played.
    Async playEffectOp(QByteArray wav, int generation);
    Async stopEffect();

    void applyGlobalVolume();

    AudioDevice* audio_; // the output, or silent_ once none could be opened
    SilentAudioDevice silent_;
    bool outputMissing_ = false;
    Scheduler& scheduler_;
    Voice main_;
    Voice effect_;
    Voice tuner_;
    TimerHandle effectStopTimer_;
    int soundCounter_ = 0;
    Completion queueTail_ = Completion::completed();
    double masterVolume_ = 1.0;
    // The main stream: what is planned, how far it is queued, where the listener is.
    StreamPlan plan_;
    qint64 queuedUntil_ = 0;
    Stopwatch streamClock_;
    bool expectPlaying_ = false;
    mutable HeardPosition heard_;
    TimerHandle pumpTimer_;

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
