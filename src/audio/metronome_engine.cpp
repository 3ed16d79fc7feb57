#include "metronome_engine.h"

#include <cmath>
#include <cstring>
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
    : audio_(audio),
      scheduler_(scheduler), main_{"measure_", 2, true, true, invalidVoice, {}, {}, 0},
      effect_{"effect_", 1, false, false, {}, {}, {}, 0}, tuner_{"tuner_",          1,  true, false,
                                                                 invalidTunerVoice, {}, {},   0},
      playClock_(clock) {}

MetronomeEngine::~MetronomeEngine() {
    life_.retire();
    // Queued work dies with the engine; release what is still held right away.
    effectStopTimer_.reset();
    queueKick_.reset();
    retryTimer_.reset();
    for (Voice* voice : {&main_, &tuner_, &effect_}) {
        if (voice->handle)
            audio_.stop(*voice->handle);
        if (voice->sound)
            audio_.releaseSound(*voice->sound);
    }
}

Completion MetronomeEngine::init() {
    if (audio_.isInitialised()) {
        applyGlobalVolume();
        return Completion::completed();
    }
    Completion result;
    const auto ticket = life_.current();
    audio_.initialise().then([this, ticket, result](const Completion& done) mutable {
        if (!ticket.ownerAlive())
            return;
        if (done.failed()) {
            // Normal on a machine without sound: the program carries on silently.
            qCDebug(lcAudio) << "Audio output unavailable:" << done.error();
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

Async MetronomeEngine::playOn(Voice& voice, QByteArray wav, bool looping, int g) {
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
        ++soundCounter_;
        // A sound that cannot be decoded fails at once; a retry would fail the same way.
        const QString name = QLatin1String(voice.soundPrefix) + QString::number(soundCounter_) +
                             QStringLiteral(".wav");
        const Future<int> loading = audio_.loadSound(name, wav);
        const int sound = co_await loading;
        if (!ticket.ownerAlive())
            co_return;
        if (voice.generation != g) {
            audio_.releaseSound(sound);
            co_return;
        }
        QString error;
        int handle = -1;
        try {
            handle = audio_.play(sound, looping);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (error.isEmpty() &&
            (!voice.checkValid || (handle >= 0 && audio_.isValidVoiceHandle(handle)))) {
            if (voice.protect)
                audio_.setProtectVoice(handle, true);
            voice.sound = sound;
            voice.handle = handle;
            co_return;
        }
        lastError = error.isEmpty() ? voice.invalidHandle : error;
        const Completion released = audio_.releaseSound(sound);
        co_await released;
        if (!ticket.ownerAlive())
            co_return;
    }
    throw Error(lastError.isEmpty() ? unableToStart : lastError);
}

Async MetronomeEngine::release(Voice& voice) {
    // The handles leave the voice at once; the device outlives the engine, so the release
    // finishes even if the engine goes away while the stop is under way.
    const auto handle = std::exchange(voice.handle, std::nullopt);
    const auto sound = std::exchange(voice.sound, std::nullopt);
    AudioDevice& audio = audio_;
    if (handle) {
        const Completion stopped = audio.stop(*handle);
        co_await stopped;
    }
    if (sound) {
        const Completion released = audio.releaseSound(*sound);
        co_await released;
    }
}

Completion MetronomeEngine::start(const MeasureSound& sound) {
    const int g = ++main_.generation;
    QByteArray wav;
    try {
        wav = ClickSynth::buildMeasureWav(sound);
    } catch (const Error& e) {
        return Completion::failure(e.message());
    }
    return enqueue([this, wav, g] { return playMain(wav, true, g).completion(); });
}

Completion MetronomeEngine::playOnce(const QByteArray& wav) {
    const int g = ++main_.generation;
    return enqueue([this, wav, g] { return playMain(wav, false, g).completion(); });
}

Async MetronomeEngine::playMain(QByteArray wav, bool looping, int g) {
    // The play clock stops with the old sound, even when this request was overtaken.
    playClock_.stop();
    playClock_.reset();
    const auto ticket = life_.current();
    const Completion played = playOn(main_, std::move(wav), looping, g);
    co_await played;
    if (played.failed())
        throw Error(played.error());
    if (ticket.ownerAlive() && main_.handle && main_.generation == g) {
        playClock_.reset();
        playClock_.start();
    }
}

Completion MetronomeEngine::stop() {
    ++main_.generation;
    return enqueue([this] { return stopCurrent().completion(); });
}

Async MetronomeEngine::stopCurrent() {
    playClock_.stop();
    playClock_.reset();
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
    const Completion played = playOn(effect_, std::move(wav), false, g);
    co_await played;
    if (played.failed())
        throw Error(played.error());
    if (!ticket.ownerAlive() || !effect_.sound || effect_.generation != g)
        co_return;
    const int sound = *effect_.sound;
    const Millis delay = Millis((micros + 999) / 1000) + effectTail;
    effectStopTimer_ = scheduler_.singleShot(delay, [this, g, sound] {
        enqueue([this, g, sound] {
            if (effect_.generation == g && effect_.sound == sound)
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
    return enqueue([this, wav, g] { return playOn(tuner_, wav, false, g).completion(); });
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
    if (audio_.isInitialised())
        audio_.setGlobalVolume(std::clamp(masterVolume_, 0.0, 1.0));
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
