#include "metronome_engine.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcAudio, "pulvano.audio", QtWarningMsg)

namespace pv {

namespace {
const QString invalidVoice = QStringLiteral("The audio engine returned an invalid voice handle");
const QString invalidTunerVoice =
    QStringLiteral("The audio engine returned an invalid tuner voice handle");
const QString unableToStart = QStringLiteral("Unable to start metronome audio");
} // namespace

TimelinePart TimelinePart::loop(const MeasureSound& sound) {
    return of(ClickSynth::buildMeasureWav(sound), sound.bpm, sound.beats, 0);
}

TimelinePart TimelinePart::countIn(int beats, int bpm) {
    return of(ClickSynth::buildCountInWav(beats, bpm), bpm, beats, 1);
}

TimelinePart TimelinePart::of(QByteArray wav, int bpm, int beats, int repeats) {
    TimelinePart part;
    part.wav = std::move(wav);
    part.bpm = bpm;
    part.beats = beats;
    part.repeats = repeats;
    return part;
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

MetronomeEngine::MetronomeEngine(AudioDevice& audio, const Clock& clock, Scheduler& scheduler)
    : audio_(&audio), silent_(audio),
      scheduler_(scheduler), main_{"measure_", 2, true, true, invalidVoice, true, {}, {}, 0},
      effect_{"effect_", 1, false, false, {}, false, {}, {}, 0},
      tuner_{"tuner_", 1, true, false, invalidTunerVoice, false, {}, {}, 0}, streamClock_(clock) {}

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
        if (voice.streams) {
            pumpTimer_.reset();
            plan_.clear();
            origins_.clear();
            queuedUntil_ = 0;
        }
        for (int sound : *sounds) {
            const Completion released = audio_->releaseSound(sound);
            co_await released;
            if (!ticket.ownerAlive())
                co_return;
        }
    }
    throw Error(lastError.isEmpty() ? unableToStart : lastError);
}

int MetronomeEngine::startStream(const Timeline& timeline, const std::vector<int>& sounds) {
    const int handle = audio_->openStream();
    if (handle < 0)
        return handle;
    main_.handle = handle; // the pump feeds the voice's handle
    plan_.clear();
    origins_.clear();
    queuedUntil_ = 0;
    placeFrom(0, 0, timeline, sounds);
    streamClock_.reset();
    streamClock_.start();
    // With the beats the dial logs, lines a recording of the output up with the screen;
    // the system's monotonic clock, which a recorder outside the program shares.
    qCDebug(lcAudio) << "main stream started at" << QDeadlineTimer::current().deadlineNSecs() / 1000
                     << "us";
    expectPlaying_ = true;
    seen_ = {};
    pump();
    if (const auto position = audio_->streamPosition(handle))
        qCDebug(lcAudio) << "output latency" << position->latencyMicros << "us";
    main_.handle.reset();
    pumpTimer_ = scheduler_.periodic(pumpInterval, [this] { pump(); });
    return handle;
}

qint64 MetronomeEngine::Placed::end() const {
    const qint64 planned =
        repeats > 0 ? start + frames * repeats : std::numeric_limits<qint64>::max();
    return std::min(planned, until);
}

void MetronomeEngine::placeFrom(qint64 start, qint64 cut, const Timeline& timeline,
                                const std::vector<int>& sounds) {
    // What was planned from `cut` on gives way; its sounds are freed.
    for (auto it = plan_.begin(); it != plan_.end();) {
        if (it->from >= cut) {
            std::erase(main_.sounds, it->sound);
            audio_->releaseSound(it->sound);
            it = plan_.erase(it);
        } else {
            it->until = std::min(it->until, cut);
            ++it;
        }
    }
    while (!origins_.empty() && origins_.back().frame >= cut)
        origins_.pop_back();
    qint64 at = start;
    for (size_t i = 0; i < timeline.size() && i < sounds.size(); ++i) {
        const TimelinePart& part = timeline[i];
        const qint64 frames = ClickSynth::wavFrames(part.wav);
        const qint64 measure =
            part.bpm > 0
                ? std::min<qint64>(ClickSynth::samplesPerMeasure(part.beats, part.bpm), frames)
                : frames;
        // An empty sound is placed as played once, so that nothing loops on nothing.
        const Placed placed{sounds[i],
                            part.wav,
                            at,
                            frames,
                            std::max<qint64>(measure, 1),
                            part.bpm,
                            part.beats,
                            frames == 0 ? 1 : part.repeats,
                            std::numeric_limits<qint64>::max(),
                            part.tag,
                            std::max(at, cut)};
        if (placed.end() <= cut) {
            // Wholly skipped: the later start landed beyond it.
            std::erase(main_.sounds, placed.sound);
            audio_->releaseSound(placed.sound);
        } else {
            plan_.push_back(placed);
            // The display counts from the part's own start, also where it is entered late,
            // so its beats keep their places.
            const Origin origin{at, part.bpm, part.beats, part.tag};
            const auto later =
                std::upper_bound(origins_.begin(), origins_.end(), at,
                                 [](qint64 frame, const Origin& o) { return frame < o.frame; });
            origins_.insert(later, origin);
        }
        if (part.repeats == 0)
            break; // nothing after a loop is ever reached
        at += frames * placed.repeats;
    }
}

std::optional<qint64> MetronomeEngine::anchorFrame(const Anchor& anchor) const {
    if (anchor.fromEnd) {
        for (const Placed& p : plan_)
            if (p.tag == anchor.tag && p.repeats > 0)
                return std::min(p.start + p.frames * p.repeats, p.until) + anchor.offsetFrames;
        return std::nullopt;
    }
    for (const Origin& o : origins_)
        if (o.tag == anchor.tag)
            return o.frame + anchor.offsetFrames;
    return std::nullopt;
}

qint64 MetronomeEngine::gridStartFrom(const Timeline& timeline, qint64 start, qint64 frame,
                                      bool beats) {
    qint64 at = start;
    for (const TimelinePart& part : timeline) {
        const qint64 frames = ClickSynth::wavFrames(part.wav);
        if (frames == 0)
            continue;
        const qint64 length =
            part.repeats == 0 ? std::numeric_limits<qint64>::max() / 2 : frames * part.repeats;
        if (frame <= at)
            return at;
        if (frame < at + length) {
            const qint64 intoRepeat = (frame - at) % frames;
            const qint64 repeatStart = frame - intoRepeat;
            const qint64 measure =
                part.bpm > 0
                    ? std::min<qint64>(ClickSynth::samplesPerMeasure(part.beats, part.bpm), frames)
                    : frames;
            const qint64 measureStart = intoRepeat / measure * measure;
            if (beats && part.bpm > 0) {
                for (int beat = 0; beat < part.beats; ++beat) {
                    const qint64 b =
                        measureStart + ClickSynth::clickOffset(beat, 0, 1, part.bpm, 0.5);
                    if (b >= intoRepeat && b < frames)
                        return repeatStart + b;
                }
            }
            const qint64 next = intoRepeat == measureStart ? measureStart : measureStart + measure;
            return repeatStart + std::min(next, frames);
        }
        if (part.repeats == 0)
            break;
        at += length;
    }
    return std::max(frame, at);
}

qint64 MetronomeEngine::timelineEnd(const Timeline& timeline, qint64 start) {
    qint64 at = start;
    for (const TimelinePart& part : timeline) {
        if (part.repeats == 0)
            return std::numeric_limits<qint64>::max();
        at += ClickSynth::wavFrames(part.wav) * part.repeats;
    }
    return at;
}

qint64 MetronomeEngine::gridPointFrom(qint64 frame) const {
    for (const Placed& p : plan_) {
        if (frame < p.from)
            return p.from;
        if (frame >= p.end())
            continue;
        const qint64 intoRepeat = (frame - p.start) % p.frames;
        const qint64 repeatStart = frame - intoRepeat;
        const qint64 measure = intoRepeat / p.measureFrames;
        const qint64 into = intoRepeat - measure * p.measureFrames;
        qint64 next = std::min((measure + 1) * p.measureFrames, p.frames);
        if (p.bpm > 0) {
            for (int beat = 0; beat < p.beats; ++beat) {
                const qint64 at = ClickSynth::clickOffset(beat, 0, 1, p.bpm, 0.5);
                if (at >= into) {
                    next = std::min(next, measure * p.measureFrames + at);
                    break;
                }
            }
        } else {
            next = into == 0 ? 0 : p.frames;
        }
        return std::min(repeatStart + next, p.end());
    }
    return frame;
}

bool MetronomeEngine::streamOpen() const {
    return main_.handle && pumpTimer_ && !plan_.empty();
}

bool MetronomeEngine::streamAlive() const {
    return main_.handle && pumpTimer_ && !plan_.empty() && queuedUntil_ < plan_.back().end();
}

void MetronomeEngine::pump() {
    if (!main_.handle)
        return;
    const int voice = *main_.handle;
    audio_->takeProcessed(voice);
    heardFromDevice(); // one more look at the device's moves between displayed frames
    const auto position = audio_->streamPosition(voice);
    const qint64 played = position
                              ? position->playedFrames
                              : streamClock_.elapsedMicros() * ClickSynth::sampleRate / 1'000'000;
    if (position && !position->running && expectPlaying_ && queuedUntil_ > 0) {
        // The UI thread stalled for longer than the look-ahead. Queueing again restarts the
        // stream where the timeline left off; the display follows the device's position.
        qCDebug(lcAudio) << "Main stream ran dry at frame" << played << "; restarting";
    }
    while (queuedUntil_ < played + lookAheadFrames) {
        const auto part = std::find_if(plan_.begin(), plan_.end(), [this](const Placed& p) {
            return queuedUntil_ >= p.from && queuedUntil_ < p.end();
        });
        if (part == plan_.end())
            break;
        const qint64 into = (queuedUntil_ - part->start) % part->frames;
        const qint64 count =
            std::min({chunkFrames, part->frames - into, part->end() - queuedUntil_});
        if (!audio_->queue(voice, part->sound, into, count)) {
            qCWarning(lcAudio) << "The audio engine refused part of the main sound";
            break;
        }
        queuedUntil_ += count;
    }
    // Origins before the one heard now are of no more use.
    const qint64 heardFrame = heardFromDevice() * ClickSynth::sampleRate / 1'000'000;
    while (origins_.size() > 1 && origins_[1].frame <= heardFrame)
        origins_.erase(origins_.begin());
    // Parts wholly queued are copies on the device now; their sounds can go.
    while (plan_.size() > 1 && plan_.front().end() <= queuedUntil_) {
        std::erase(main_.sounds, plan_.front().sound);
        audio_->releaseSound(plan_.front().sound);
        plan_.erase(plan_.begin());
    }
    const bool more = !plan_.empty() && queuedUntil_ < plan_.back().end();
    expectPlaying_ = more || (position ? position->running : played < queuedUntil_);
    if (!expectPlaying_)
        pumpTimer_.reset(); // a sound played once has ended; the voice stays until replaced
}

qint64 MetronomeEngine::heardFromDevice() const {
    const qint64 now = streamClock_.elapsedMicros();
    const auto position = audio_->streamPosition(*main_.handle);
    if (!position)
        return now;
    const qint64 reported =
        position->playedFrames * 1'000'000 / ClickSynth::sampleRate - position->latencyMicros;
    if (seen_.reported != std::numeric_limits<qint64>::min() && reported > seen_.reported)
        seen_.step = std::min(std::max(seen_.step, reported - seen_.reported), maxStepMicros);
    seen_.reported = reported;
    if (!position->running) {
        seen_.lead = std::numeric_limits<qint64>::min();
        return reported;
    }
    // The device moves its position once per mixing period (23 ms on a usual output),
    // longer than a displayed frame, while the sound goes on steadily. Every look bounds
    // how far the sound is ahead of our clock from below; the best bound so far, let go of
    // by 0.2 ms a second (more than an output's clock drifts from ours), gives the
    // position between two moves, never behind the report nor more than one move ahead.
    const qint64 lead = reported - now;
    seen_.lead = seen_.lead == std::numeric_limits<qint64>::min()
                     ? lead
                     : std::max(lead, seen_.lead - (now - seen_.at) / 5000);
    seen_.at = now;
    return std::clamp(now + seen_.lead, reported, reported + seen_.step);
}

namespace {
qint64 framesToMicros(qint64 frames) {
    return frames * 1'000'000 / ClickSynth::sampleRate;
}
} // namespace

PlayPosition MetronomeEngine::playPosition() const {
    if (!main_.handle || origins_.empty())
        return {};
    const qint64 heardMicros = heardFromDevice();
    // The newest sound counts once it is heard; until then the one still sounding does.
    auto origin = origins_.begin();
    for (auto it = origins_.begin(); it != origins_.end(); ++it)
        if (framesToMicros(it->frame) <= heardMicros)
            origin = it;
    PlayPosition result;
    result.micros = heardMicros - framesToMicros(origin->frame);
    result.bpm = origin->bpm;
    result.beats = origin->bpm > 0 ? origin->beats : 0;
    result.tag = origin->tag;
    return result;
}

std::optional<qint64> MetronomeEngine::heardMicrosSince(int tag) const {
    if (!main_.handle || tag == 0)
        return std::nullopt;
    for (const Origin& o : origins_)
        if (o.tag == tag)
            return heardFromDevice() - framesToMicros(o.frame);
    return std::nullopt;
}

bool MetronomeEngine::continuesIntoLoop(const QByteArray& wav) const {
    if (!streamAlive() || plan_.back().repeats != 0)
        return false;
    const Placed& last = plan_.back();
    const auto sound = std::find(main_.sounds.begin(), main_.sounds.end(), last.sound);
    return sound != main_.sounds.end() && last.wav == wav;
}

Completion MetronomeEngine::start(const MeasureSound& sound) {
    const int g = ++main_.generation;
    return enqueue([this, part = TimelinePart::loopLater(sound), g] {
        return renderThenPlay({part}, g, true).completion();
    });
}

Async MetronomeEngine::renderThenPlay(Timeline timeline, int g, bool keepSameLoop,
                                      std::optional<Anchor> anchor) {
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
        return renderThenPlay(timeline, g, false, Anchor{afterTag, 0, true}).completion();
    });
}

Completion MetronomeEngine::replaceAligned(Timeline timeline, int tag, qint64 offsetFrames) {
    const int g = main_.generation;
    if (timeline.empty())
        return Completion::completed();
    return enqueue([this, timeline, g, tag, offsetFrames] {
        return renderThenPlay(timeline, g, false, Anchor{tag, offsetFrames, false}).completion();
    });
}

Async MetronomeEngine::playMain(Timeline timeline, int g, bool keepSameLoop,
                                std::optional<Anchor> anchor) {
    const auto ticket = life_.current();
    if (keepSameLoop && timeline.size() == 1 && continuesIntoLoop(timeline.front().wav)) {
        // The loop is already planned right after what sounds now (a count-in): the audio
        // stays as it is, and the display counts from the loop's start.
        const Placed& loop = plan_.back();
        if (origins_.empty() || origins_.back().frame < loop.start)
            origins_.push_back({loop.start, loop.bpm, loop.beats, loop.tag});
        co_return;
    }
    const auto anchored = [&]() -> std::optional<qint64> {
        if (!anchor || !streamOpen())
            return std::nullopt;
        return anchorFrame(*anchor);
    };
    if (streamOpen() && (!anchor || anchored())) {
        auto sounds = std::make_shared<std::vector<int>>();
        const Completion loaded = loadParts(main_, timeline, g, sounds);
        co_await loaded;
        if (loaded.failed())
            throw Error(loaded.error());
        if (!ticket.ownerAlive() || sounds->empty())
            co_return;
        if (const auto start = anchored()) {
            // What is queued is committed: an aligned sound takes over at its own first beat
            // after it, an appended one right where its part ends (or at its first measure
            // start after that).
            const qint64 committed = std::max(*start, queuedUntil_);
            const qint64 cut = gridStartFrom(timeline, *start, committed, !anchor->fromEnd);
            if (!anchor->fromEnd && cut >= timelineEnd(timeline, *start)) {
                // Too late: all of it is already committed, so what sounds stays.
                for (int sound : *sounds)
                    audio_->releaseSound(sound);
                co_return;
            }
            if (cut != *start)
                qCDebug(lcAudio) << "Aligned sound enters" << cut - *start << "frames late";
            placeFrom(*start, cut, timeline, *sounds);
            main_.sounds.insert(main_.sounds.end(), sounds->begin(), sounds->end());
            pump();
            co_return;
        }
        if (!anchor && streamOpen()) {
            // What is queued is committed; the new sound takes over at the first beat of the
            // sounding pulse after it.
            const qint64 at = gridPointFrom(queuedUntil_);
            placeFrom(at, at, timeline, *sounds);
            main_.sounds.insert(main_.sounds.end(), sounds->begin(), sounds->end());
            pump();
            co_return;
        }
        for (int sound : *sounds)
            audio_->releaseSound(sound);
    }
    const Completion played = playOn(main_, timeline, g);
    co_await played;
    if (played.failed())
        throw Error(played.error());
}

Async MetronomeEngine::release(Voice& voice) {
    // The handles leave the voice at once; the device outlives the engine, so the release
    // finishes even if the engine goes away while the stop is under way.
    const auto handle = std::exchange(voice.handle, std::nullopt);
    const auto sounds = std::exchange(voice.sounds, {});
    if (voice.streams) {
        pumpTimer_.reset();
        plan_.clear();
        origins_.clear();
        queuedUntil_ = 0;
        expectPlaying_ = false;
        streamClock_.stop();
        streamClock_.reset();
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

Completion MetronomeEngine::stop() {
    ++main_.generation;
    return enqueue([this] { return stopCurrent().completion(); });
}

Async MetronomeEngine::stopCurrent() {
    const Completion released = release(main_);
    co_await released;
}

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
