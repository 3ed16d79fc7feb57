#pragma once

#include "audio_device.h"
#include "click_synth.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "silent_device.h"

#include <QLoggingCategory>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace pv {

// One part of what the main voice plays: a rendered sound played `repeats` times in a row
// (0: until something replaces it), and the beat grid it carries, on which a later change
// lands.
struct TimelinePart {
    QByteArray wav;
    int bpm = 0;   // 0: no beats inside; the part's start and end are its only grid points
    int beats = 1; // per measure; a part holds whole measures
    int repeats = 1;
    // When set, makes `wav` away from the UI thread just before the part is loaded. A part
    // that cannot be made ends the timeline there.
    std::function<QByteArray()> render;
    // Names the part for playPosition() and heardMicrosSince(); 0 for none.
    int tag = 0;

    static TimelinePart of(QByteArray wav, int bpm = 0, int beats = 1, int repeats = 1);
    // A measure that loops until replaced.
    static TimelinePart loop(const MeasureSound& sound);
    // One count-in measure.
    static TimelinePart countIn(int beats, int bpm);
    // The same, rendered when the engine comes to play them: a slow measure takes longer to
    // render than a frame lasts.
    static TimelinePart loopLater(const MeasureSound& sound);
    static TimelinePart countInLater(int beats, int bpm);
};
// Parts played back to back, to the sample.
using Timeline = std::vector<TimelinePart>;

// What the listener hears on the main voice: the time since the current sound began
// (negative until it is heard) and the tempo and meter of the part heard (0 when unknown).
struct PlayPosition {
    qint64 micros = 0;
    int bpm = 0;
    int beats = 0;
    int tag = 0; // of the part heard
};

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
        const char* soundPrefix; // sound names are prefix + soundCounter + ".wav"
        int attempts;            // the main voice retries once, 30 ms later
        bool checkValid;         // a play must return a handle the engine confirms
        bool protect;            // never stolen by the audio engine for other voices
        QString invalidHandle;   // the error when the handle is refused
        bool streams;            // plays a timeline on a stream instead of one sound
        std::vector<int> sounds;
        std::optional<int> handle;
        int generation = 0;
    };

    // A timeline part placed on the stream: from frame `start`, `repeats` times (0: for
    // ever), cut at `until` when a later request replaced what follows.
    struct Placed {
        int sound;
        QByteArray wav;
        qint64 start;
        qint64 frames;        // of one repeat
        qint64 measureFrames; // the grid repeats every measure
        int bpm;
        int beats;
        int repeats;
        qint64 until;
        int tag;
        qint64 from; // plays from here (a later start than `start` skips into the part)
        qint64 end() const;
    };
    // Where the display counts from: the start of a sound, with its tempo and meter.
    struct Origin {
        qint64 frame;
        int bpm;
        int beats;
        int tag;
    };
    // Where an aligned or appended timeline is to lie: a tagged part, and a frame offset
    // from its start (or its end).
    struct Anchor {
        int tag;
        qint64 offsetFrames;
        bool fromEnd;
    };

    Completion enqueue(std::function<Completion()> operation);
    // Renders the parts that are rendered late on the device's executor, then plays the
    // timeline on the main voice unless a newer request overtook it meanwhile.
    Async renderThenPlay(Timeline timeline, int generation, bool keepSameLoop,
                         std::optional<Anchor> anchor = std::nullopt);
    void runNext();
    Completion sleep(Millis delay);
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
    int startStream(const Timeline& timeline, const std::vector<int>& sounds);
    // Lays the parts out from frame `start` and lets them play from frame `cut` (>= start)
    // on, cutting what was planned there; parts wholly before `cut` are skipped.
    void placeFrom(qint64 start, qint64 cut, const Timeline& timeline,
                   const std::vector<int>& sounds);
    // The frame an anchor names, when its part is still known.
    std::optional<qint64> anchorFrame(const Anchor& anchor) const;
    // The first measure start of `timeline`, laid out from `start`, at or after `frame`; with
    // `beats`, its first beat.
    static qint64 gridStartFrom(const Timeline& timeline, qint64 start, qint64 frame, bool beats);
    // Where `timeline`, laid out from `start`, ends (the largest frame when it loops).
    static qint64 timelineEnd(const Timeline& timeline, qint64 start);
    // The first grid point of the planned sound at or after `frame`.
    qint64 gridPointFrom(qint64 frame) const;
    // Tops the stream up to the look-ahead and frees what has played.
    void pump();
    // Heard position on the stream in microseconds, moving on between the device's reports.
    qint64 heardFromDevice() const;
    bool streamAlive() const;
    // The main stream is open and still being fed or played.
    bool streamOpen() const;
    bool continuesIntoLoop(const QByteArray& wav) const;
    // The one release path: take the voice's handles, stop the voice, free the sound.
    Async release(Voice& voice);
    Async playMain(Timeline timeline, int generation, bool keepSameLoop,
                   std::optional<Anchor> anchor);
    Async stopCurrent();
    Async stopEffect();
    Async playEffectOp(QByteArray wav, int generation);
    Async releaseAll();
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
    // The main stream: what is planned, how far it is queued, where the display counts from.
    std::vector<Placed> plan_;
    qint64 queuedUntil_ = 0;
    std::vector<Origin> origins_;
    Stopwatch streamClock_;
    bool expectPlaying_ = false;
    // The device's last reported heard position, the largest move between two reports,
    // and how far the heard sound runs ahead of streamClock_ (as of the last look, `at`).
    struct Seen {
        qint64 reported = std::numeric_limits<qint64>::min();
        qint64 step = 0;
        qint64 lead = std::numeric_limits<qint64>::min();
        qint64 at = 0;
    };
    mutable Seen seen_;
    static constexpr qint64 maxStepMicros = 100'000;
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
