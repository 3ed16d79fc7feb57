#include "metronome_engine.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcAudio, "pulvano.audio", QtWarningMsg)

namespace pv {

namespace {
const QString invalidVoice = QStringLiteral("The audio engine returned an invalid voice handle");
const QString invalidTunerVoice =
    QStringLiteral("The audio engine returned an invalid tuner voice handle");
const QString unableToStart = QStringLiteral("Unable to start metronome audio");
} // namespace

MetronomeEngine::MetronomeEngine(AudioDevice& audio, const Clock& clock, Scheduler& scheduler)
    : audio_(&audio), silent_(audio), scheduler_(scheduler), main_{.soundPrefix = "measure_",
                                                                   .attempts = 2,
                                                                   .checkValid = true,
                                                                   .protect = true,
                                                                   .invalidHandle = invalidVoice,
                                                                   .streams = true},
      effect_{.soundPrefix = "effect_"}, tuner_{.soundPrefix = "tuner_",
                                                .checkValid = true,
                                                .invalidHandle = invalidTunerVoice},
      streamClock_(clock) {}

MetronomeEngine::~MetronomeEngine() {
    life_.retire();
    // Queued work dies with the engine; release what is still held right away.
    effectStopTimer_.reset();
    queueKick_.reset();
    retryTimer_.reset();
    pumpTimer_.reset();
    for (Voice* voice : {&main_, &tuner_, &effect_}) {
        if (voice->handle)
            audio_->stop(*voice->handle);
        for (int sound : voice->sounds)
            audio_->releaseSound(sound);
    }
}

Completion MetronomeEngine::init() {
    if (audio_->isInitialised()) {
        applyGlobalVolume();
        return Completion::completed();
    }
    Completion result;
    const auto ticket = life_.current();
    audio_->initialise().then([this, ticket, result](const Completion& done) mutable {
        if (!ticket.ownerAlive())
            return;
        if (done.failed()) {
            // Normal on a machine without sound: the program carries on silently, keeping
            // time on its own clock.
            qCWarning(lcAudio) << "No sound output:" << done.error();
            audio_ = &silent_;
            outputMissing_ = true;
            result.fail(done.error());
            return;
        }
        applyGlobalVolume();
        result.finish();
    });
    return result;
}

// The request queue: every operation runs from the event loop, one after the other, and a
// failed one never blocks those behind it.

Completion MetronomeEngine::enqueue(std::function<Completion()> operation) {
    Completion done;
    queue_.push_back({std::move(operation), done});
    queueTail_ = done;
    // Queued steps run from the event loop, never inside the caller's own call.
    if (!queueRunning_ && !(queueKick_ && queueKick_->isActive()))
        queueKick_ = scheduler_.singleShot(Millis(0), [this] { runNext(); });
    return done;
}

void MetronomeEngine::runNext() {
    if (queue_.empty()) {
        queueRunning_ = false;
        return;
    }
    queueRunning_ = true;
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    Completion outcome = next.operation();
    const auto ticket = life_.current();
    outcome.then([this, ticket, done = next.done](const Completion& result) mutable {
        // A failed operation never blocks the ones behind it.
        result.failed() ? done.fail(result.error()) : done.finish();
        if (ticket.ownerAlive())
            runNext();
    });
}

Completion MetronomeEngine::sleep(Millis delay) {
    Completion woken;
    retryTimer_ = scheduler_.singleShot(delay, [woken]() mutable { woken.finish(); });
    return woken;
}

// A voice's lifecycle: its sounds load, it plays (with a retry on the main voice), and it is
// released, each step giving up once a newer request on the voice overtook it.

Async MetronomeEngine::loadParts(Voice& voice, Timeline timeline, int g,
                                 std::shared_ptr<std::vector<int>> sounds) {
    const auto ticket = life_.current();
    AudioDevice& audio = *audio_;
    const auto releaseLoaded = [&audio, sounds] {
        for (int sound : *sounds)
            audio.releaseSound(sound);
        sounds->clear();
    };
    for (const TimelinePart& part : timeline) {
        ++soundCounter_;
        // A sound that cannot be decoded fails at once; a retry would fail the same way.
        const QString name = QLatin1String(voice.soundPrefix) + QString::number(soundCounter_) +
                             QStringLiteral(".wav");
        const Future<int> loading = audio_->loadSound(name, part.wav);
        co_await loading.completion();
        if (loading.completion().failed()) {
            releaseLoaded();
            throw Error(loading.completion().error());
        }
        const int sound = co_await loading;
        sounds->push_back(sound);
        if (!ticket.ownerAlive() || voice.generation != g) {
            releaseLoaded();
            co_return;
        }
    }
}

Async MetronomeEngine::playOn(Voice& voice, Timeline timeline, int g) {
    const auto ticket = life_.current();
    co_await release(voice);
    if (!ticket.ownerAlive())
        co_return;
    QString lastError;
    for (int attempt = 0; attempt < voice.attempts; ++attempt) {
        if (attempt > 0) {
            // A freshly started audio engine may refuse the first play.
            co_await sleep(retryDelay);
            if (!ticket.ownerAlive())
                co_return;
        }
        if (voice.generation != g)
            co_return;
        auto sounds = std::make_shared<std::vector<int>>();
        const Completion loaded = loadParts(voice, timeline, g, sounds);
        co_await loaded;
        if (loaded.failed())
            throw Error(loaded.error());
        if (!ticket.ownerAlive() || sounds->empty())
            co_return;
        QString error;
        int handle = -1;
        try {
            handle = voice.streams ? startStream(timeline, *sounds)
                                   : audio_->play(sounds->front(), false);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (error.isEmpty() &&
            (!voice.checkValid || (handle >= 0 && audio_->isValidVoiceHandle(handle)))) {
            if (voice.protect)
                audio_->setProtectVoice(handle, true);
            voice.sounds = *sounds;
            voice.handle = handle;
            co_return;
        }
        lastError = error.isEmpty() ? voice.invalidHandle : error;
        if (handle >= 0)
            audio_->stop(handle);
        if (voice.streams)
            dropStreamPlan();
        for (int sound : *sounds) {
            const Completion released = audio_->releaseSound(sound);
            co_await released;
            if (!ticket.ownerAlive())
                co_return;
        }
    }
    throw Error(lastError.isEmpty() ? unableToStart : lastError);
}

Async MetronomeEngine::release(Voice& voice) {
    // The handles leave the voice at once; the device outlives the engine, so the release
    // finishes even if the engine goes away while the stop is under way.
    const auto handle = std::exchange(voice.handle, std::nullopt);
    const auto sounds = std::exchange(voice.sounds, {});
    if (voice.streams) {
        dropStreamPlan();
        expectPlaying_ = false;
        streamClock_.stop();
        streamClock_.reset();
        if (handle)
            qCDebug(lcAudio) << "main stream stopped at"
                             << QDeadlineTimer::current().deadlineNSecs() / 1000 << "us";
    }
    AudioDevice& audio = *audio_;
    if (handle) {
        const Completion stopped = audio.stop(*handle);
        co_await stopped;
    }
    for (int sound : sounds) {
        const Completion released = audio.releaseSound(sound);
        co_await released;
    }
}

// The main stream: the plan says what to copy onto it when; the pump copies it, a chunk at a
// time, and the heard position follows the device.

int MetronomeEngine::startStream(const Timeline& timeline, const std::vector<int>& sounds) {
    const int handle = audio_->openStream();
    if (handle < 0)
        return handle;
    main_.handle = handle; // the pump feeds the voice's handle
    plan_.clear();
    queuedUntil_ = 0;
    placeFrom(0, 0, timeline, sounds);
    streamClock_.reset();
    streamClock_.start();
    // With the beats the dial logs, lines a recording of the output up with the screen;
    // the system's monotonic clock, which a recorder outside the program shares.
    qCDebug(lcAudio) << "main stream started at" << QDeadlineTimer::current().deadlineNSecs() / 1000
                     << "us";
    expectPlaying_ = true;
    heard_.reset();
    pump();
    if (const auto position = audio_->streamPosition(handle))
        qCDebug(lcAudio) << "output latency" << position->latencyMicros << "us";
    main_.handle.reset();
    pumpTimer_ = scheduler_.periodic(pumpInterval, [this] { pump(); });
    return handle;
}

void MetronomeEngine::placeFrom(qint64 start, qint64 cut, const Timeline& timeline,
                                const std::vector<int>& sounds) {
    for (int sound : plan_.placeFrom(start, cut, timeline, sounds))
        releaseMainSound(sound);
}

void MetronomeEngine::dropStreamPlan() {
    pumpTimer_.reset();
    plan_.clear();
    queuedUntil_ = 0;
}

void MetronomeEngine::releaseMainSound(int sound) {
    std::erase(main_.sounds, sound);
    audio_->releaseSound(sound);
}

bool MetronomeEngine::streamOpen() const {
    return main_.handle && pumpTimer_ && !plan_.empty();
}

bool MetronomeEngine::streamAlive() const {
    return streamOpen() && plan_.plannedPast(queuedUntil_);
}

void MetronomeEngine::pump() {
    if (!main_.handle)
        return;
    const int voice = *main_.handle;
    audio_->takeProcessed(voice);
    heardFromDevice(); // one more look at the device's moves between displayed frames
    const auto position = audio_->streamPosition(voice);
    const qint64 played = playedFrames(streamClock_.elapsedMicros(), position);
    if (position && !position->running && expectPlaying_ && queuedUntil_ > 0) {
        // The UI thread stalled for longer than the look-ahead. Queueing again restarts the
        // stream where the timeline left off; the display follows the device's position.
        qCDebug(lcAudio) << "Main stream ran dry at frame" << played << "; restarting";
    }
    while (queuedUntil_ < played + lookAheadFrames) {
        const auto chunk = plan_.chunkAt(queuedUntil_, chunkFrames);
        if (!chunk)
            break;
        if (!audio_->queue(voice, chunk->sound, chunk->offset, chunk->frames)) {
            qCWarning(lcAudio) << "The audio engine refused part of the main sound";
            break;
        }
        queuedUntil_ += chunk->frames;
    }
    // Origins before the one heard now are of no more use.
    plan_.forgetOriginsBefore(heardFromDevice() * ClickSynth::sampleRate / 1'000'000);
    // Parts wholly queued are copies on the device now; their sounds can go.
    for (int sound : plan_.forgetQueued(queuedUntil_))
        releaseMainSound(sound);
    expectPlaying_ =
        plan_.plannedPast(queuedUntil_) || (position ? position->running : played < queuedUntil_);
    if (!expectPlaying_)
        pumpTimer_.reset(); // a sound played once has ended; the voice stays until replaced
}

qint64 MetronomeEngine::heardFromDevice() const {
    return heard_.look(streamClock_.elapsedMicros(), audio_->streamPosition(*main_.handle));
}

PlayPosition MetronomeEngine::playPosition() const {
    if (!main_.handle || !plan_.hasOrigins())
        return {};
    return plan_.positionAt(heardFromDevice());
}

std::optional<qint64> MetronomeEngine::heardMicrosSince(int tag) const {
    if (!main_.handle || tag == 0)
        return std::nullopt;
    if (const auto origin = plan_.originMicros(tag))
        return heardFromDevice() - *origin;
    return std::nullopt;
}

bool MetronomeEngine::continuesIntoLoop(const QByteArray& wav) const {
    if (!streamAlive() || plan_.last().repeats != 0)
        return false;
    const PlacedPart& last = plan_.last();
    const auto sound = std::find(main_.sounds.begin(), main_.sounds.end(), last.sound);
    return sound != main_.sounds.end() && last.wav == wav;
}

// Requests on the main voice.

Completion MetronomeEngine::start(const MeasureSound& sound) {
    const int g = ++main_.generation;
    return enqueue([this, part = TimelinePart::loopLater(sound), g] {
        return renderThenPlay({part}, g, true).completion();
    });
}

Async MetronomeEngine::renderThenPlay(Timeline timeline, int g, bool keepSameLoop,
                                      std::optional<StreamAnchor> anchor) {
    // A request overtaken before or while it renders never plays, so it need not render.
    if (main_.generation != g)
        co_return;
    const auto ticket = life_.current();
    if (std::any_of(timeline.begin(), timeline.end(),
                    [](const TimelinePart& part) { return bool(part.render); })) {
        struct Rendering {
            Timeline parts;
            QString error;
        };
        auto rendering = std::make_shared<Rendering>(Rendering{std::move(timeline), {}});
        Completion done;
        audio_->executor().run(
            [rendering] {
                Timeline& parts = rendering->parts;
                for (size_t i = 0; i < parts.size(); ++i) {
                    if (!parts[i].render)
                        continue;
                    try {
                        parts[i].wav = parts[i].render();
                        parts[i].render = nullptr;
                    } catch (const std::exception& e) {
                        rendering->error = QString::fromUtf8(e.what());
                        parts.resize(i);
                        break;
                    }
                }
            },
            [done]() mutable { done.finish(); });
        co_await done;
        timeline = std::move(rendering->parts);
        if (timeline.empty())
            throw Error(rendering->error);
        if (!rendering->error.isEmpty())
            qCWarning(lcAudio) << "Playing what could be rendered:" << rendering->error;
        if (!ticket.ownerAlive() || main_.generation != g)
            co_return;
    }
    const Completion played = playMain(std::move(timeline), g, keepSameLoop, anchor);
    co_await played;
    if (played.failed())
        throw Error(played.error());
}

Completion MetronomeEngine::playOnce(const QByteArray& wav) {
    return play({TimelinePart::of(wav)});
}

Completion MetronomeEngine::play(Timeline timeline) {
    const int g = ++main_.generation;
    if (timeline.empty())
        return stop();
    return enqueue([this, timeline, g] { return renderThenPlay(timeline, g, false).completion(); });
}

// Neither of these overtakes what was asked before it: they continue it, in order.
Completion MetronomeEngine::append(Timeline timeline, int afterTag) {
    const int g = main_.generation;
    if (timeline.empty())
        return Completion::completed();
    return enqueue([this, timeline, g, afterTag] {
        return renderThenPlay(timeline, g, false, StreamAnchor{afterTag, 0, true}).completion();
    });
}

Completion MetronomeEngine::replaceAligned(Timeline timeline, int tag, qint64 offsetFrames) {
    const int g = main_.generation;
    if (timeline.empty())
        return Completion::completed();
    return enqueue([this, timeline, g, tag, offsetFrames] {
        return renderThenPlay(timeline, g, false, StreamAnchor{tag, offsetFrames, false})
            .completion();
    });
}

Async MetronomeEngine::playMain(Timeline timeline, int g, bool keepSameLoop,
                                std::optional<StreamAnchor> anchor) {
    const auto ticket = life_.current();
    if (keepSameLoop && timeline.size() == 1 && continuesIntoLoop(timeline.front().wav)) {
        // The loop is already planned right after what sounds now (a count-in): the audio
        // stays as it is, and the display counts from the loop's start.
        const PlacedPart& loop = plan_.last();
        plan_.addOrigin({loop.start, loop.bpm, loop.beats, loop.tag});
        co_return;
    }
    if (streamOpen() && (!anchor || plan_.anchorFrame(*anchor))) {
        auto sounds = std::make_shared<std::vector<int>>();
        const Completion loaded = loadParts(main_, timeline, g, sounds);
        co_await loaded;
        if (loaded.failed())
            throw Error(loaded.error());
        if (!ticket.ownerAlive() || sounds->empty())
            co_return;
        // The stream may have ended while the sounds loaded.
        if (placeOnOpenStream(timeline, *sounds, anchor))
            co_return;
    }
    const Completion played = playOn(main_, timeline, g);
    co_await played;
    if (played.failed())
        throw Error(played.error());
}

bool MetronomeEngine::placeOnOpenStream(const Timeline& timeline, const std::vector<int>& sounds,
                                        const std::optional<StreamAnchor>& anchor) {
    const auto freeAll = [&] {
        for (int sound : sounds)
            audio_->releaseSound(sound);
    };
    if (!streamOpen()) {
        freeAll();
        return false;
    }
    if (!anchor) {
        // What is queued is committed; the new sound takes over at the first beat of the
        // sounding pulse after it.
        const qint64 at = plan_.gridPointFrom(queuedUntil_);
        placeFrom(at, at, timeline, sounds);
    } else {
        const auto start = plan_.anchorFrame(*anchor);
        if (!start) {
            freeAll();
            return false;
        }
        // What is queued is committed: an aligned sound takes over at its own first beat
        // after it, an appended one right where its part ends (or at its first measure
        // start after that).
        const qint64 committed = std::max(*start, queuedUntil_);
        const qint64 cut = gridStartFrom(timeline, *start, committed, !anchor->fromEnd);
        if (!anchor->fromEnd && cut >= timelineEnd(timeline, *start)) {
            // Too late: all of it is already committed, so what sounds stays.
            freeAll();
            return true;
        }
        if (cut != *start)
            qCDebug(lcAudio) << "Aligned sound enters" << cut - *start << "frames late";
        placeFrom(*start, cut, timeline, sounds);
    }
    main_.sounds.insert(main_.sounds.end(), sounds.begin(), sounds.end());
    pump();
    return true;
}

Completion MetronomeEngine::stop() {
    ++main_.generation;
    return enqueue([this] { return stopCurrent().completion(); });
}

Async MetronomeEngine::stopCurrent() {
    const Completion released = release(main_);
    co_await released;
}

// The effect and tuner voices.

Completion MetronomeEngine::playEffect(const QByteArray& wav) {
    const int g = ++effect_.generation;
    effectStopTimer_.reset();
    return enqueue([this, wav, g] { return playEffectOp(wav, g).completion(); });
}

Async MetronomeEngine::playEffectOp(QByteArray wav, int g) {
    effectStopTimer_.reset();
    const auto ticket = life_.current();
    const qint64 micros = ClickSynth::wavDuration(wav);
    const Completion played = playOn(effect_, {TimelinePart::of(std::move(wav))}, g);
    co_await played;
    if (played.failed())
        throw Error(played.error());
    if (!ticket.ownerAlive() || effect_.sounds.empty() || effect_.generation != g)
        co_return;
    const int sound = effect_.sounds.front();
    const Millis delay = Millis((micros + 999) / 1000) + effectTail;
    effectStopTimer_ = scheduler_.singleShot(delay, [this, g, sound] {
        enqueue([this, g, sound] {
            if (effect_.generation == g && effect_.sounds == std::vector<int>{sound})
                return stopEffect().completion();
            return Completion::completed();
        });
    });
}

Async MetronomeEngine::stopEffect() {
    effectStopTimer_.reset();
    const Completion released = release(effect_);
    co_await released;
}

Completion MetronomeEngine::playTuner(const QByteArray& wav) {
    const int g = ++tuner_.generation;
    return enqueue(
        [this, wav, g] { return playOn(tuner_, {TimelinePart::of(wav)}, g).completion(); });
}

Completion MetronomeEngine::stopTuner() {
    ++tuner_.generation;
    return enqueue([this] { return release(tuner_).completion(); });
}

void MetronomeEngine::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    applyGlobalVolume();
}

void MetronomeEngine::applyGlobalVolume() {
    if (audio_->isInitialised())
        audio_->setGlobalVolume(std::clamp(masterVolume_, 0.0, 1.0));
}

Completion MetronomeEngine::dispose() {
    effectStopTimer_.reset();
    for (Voice* voice : {&main_, &tuner_, &effect_})
        ++voice->generation;
    return enqueue([this] { return releaseAll().completion(); });
}

Async MetronomeEngine::releaseAll() {
    const auto ticket = life_.current();
    const Completion main = stopCurrent();
    co_await main;
    if (!ticket.ownerAlive())
        co_return;
    const Completion tuner = release(tuner_);
    co_await tuner;
    if (!ticket.ownerAlive())
        co_return;
    const Completion effect = stopEffect();
    co_await effect;
}

} // namespace pv
