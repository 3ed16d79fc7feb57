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

quint32 readLE32(const QByteArray& bytes, int at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(bytes[at + i]);
    return v;
}
} // namespace

MetronomeEngine::MetronomeEngine(AudioDevice& audio, const Clock& clock, Scheduler& scheduler)
    : audio_(audio), scheduler_(scheduler), playClock_(clock),
      alive_(std::make_shared<bool>(true)) {}

MetronomeEngine::~MetronomeEngine() {
    *alive_ = false;
    // Queued work dies with the engine; release what is still held right away.
    effectStopTimer_.reset();
    queueKick_.reset();
    retryTimer_.reset();
    for (auto* voice : {&mainVoice_, &tunerVoice_, &effectVoice_})
        if (*voice)
            audio_.stop(**voice);
    for (auto* sound : {&mainSound_, &tunerSound_, &effectSound_})
        if (*sound)
            audio_.releaseSound(**sound);
}

Completion MetronomeEngine::init() {
    if (audio_.isInitialised()) {
        applyGlobalVolume();
        return Completion::completed();
    }
    Completion result;
    auto alive = alive_;
    audio_.initialise().then([this, alive, result](const Completion& done) mutable {
        if (!*alive)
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
    auto alive = alive_;
    outcome.then([this, alive, done = next.done](const Completion& result) mutable {
        // A failed operation never blocks the ones behind it.
        result.failed() ? done.fail(result.error()) : done.finish();
        if (*alive)
            runNext();
    });
}

Completion MetronomeEngine::sleep(Millis delay) {
    Completion woken;
    retryTimer_ = scheduler_.singleShot(delay, [woken]() mutable { woken.finish(); });
    return woken;
}

Completion MetronomeEngine::start(const MeasureSound& sound) {
    const int g = ++mainGeneration_;
    QByteArray wav;
    try {
        wav = ClickSynth::buildMeasureWav(sound);
    } catch (const Error& e) {
        return Completion::failure(e.message());
    }
    return enqueue([this, wav, g] { return playWav(wav, true, g).completion(); });
}

Completion MetronomeEngine::playOnce(const QByteArray& wav) {
    const int g = ++mainGeneration_;
    return enqueue([this, wav, g] { return playWav(wav, false, g).completion(); });
}

Completion MetronomeEngine::stop() {
    ++mainGeneration_;
    return enqueue([this] { return stopCurrent().completion(); });
}

Async MetronomeEngine::playWav(QByteArray wav, bool looping, int g) {
    auto alive = alive_;
    co_await stopCurrent();
    if (!*alive || mainGeneration_ != g)
        co_return;

    // Up to two attempts; a freshly started audio engine may refuse the first play.
    QString lastError;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            co_await sleep(retryDelay);
            if (!*alive)
                co_return;
        }
        if (mainGeneration_ != g)
            co_return;
        ++soundCounter_;
        // A sound that cannot be decoded fails at once; a retry would fail the same way.
        const int sound =
            co_await audio_.loadSound(QStringLiteral("measure_%1.wav").arg(soundCounter_), wav);
        if (!*alive)
            co_return;
        if (mainGeneration_ != g) {
            audio_.releaseSound(sound);
            co_return;
        }
        QString error;
        int voice = -1;
        try {
            voice = audio_.play(sound, looping);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (error.isEmpty() && voice >= 0 && audio_.isValidVoiceHandle(voice)) {
            audio_.setProtectVoice(voice, true);
            mainSound_ = sound;
            mainVoice_ = voice;
            playClock_.reset();
            playClock_.start();
            co_return;
        }
        lastError = error.isEmpty() ? invalidVoice : error;
        co_await audio_.releaseSound(sound);
        if (!*alive)
            co_return;
    }
    throw Error(lastError.isEmpty() ? unableToStart : lastError);
}

Async MetronomeEngine::stopCurrent() {
    const auto voice = std::exchange(mainVoice_, std::nullopt);
    const auto sound = std::exchange(mainSound_, std::nullopt);
    playClock_.stop();
    playClock_.reset();
    if (voice)
        co_await audio_.stop(*voice);
    if (sound)
        co_await audio_.releaseSound(*sound);
}

Completion MetronomeEngine::playEffect(const QByteArray& wav) {
    const int g = ++effectGeneration_;
    effectStopTimer_.reset();
    return enqueue([this, wav, g] { return playEffectOp(wav, g).completion(); });
}

Async MetronomeEngine::playEffectOp(QByteArray wav, int g) {
    auto alive = alive_;
    co_await stopEffect();
    if (!*alive || effectGeneration_ != g)
        co_return;
    ++soundCounter_;
    const int sound =
        co_await audio_.loadSound(QStringLiteral("effect_%1.wav").arg(soundCounter_), wav);
    if (!*alive)
        co_return;
    if (effectGeneration_ != g) {
        audio_.releaseSound(sound);
        co_return;
    }
    effectSound_ = sound;
    effectVoice_ = audio_.play(sound, false);
    const qint64 micros = wavDuration(wav);
    const Millis delay = Millis((micros + 999) / 1000) + effectTail;
    effectStopTimer_ = scheduler_.singleShot(delay, [this, g, sound] {
        enqueue([this, g, sound] {
            if (effectGeneration_ == g && effectSound_ == sound)
                return stopEffect().completion();
            return Completion::completed();
        });
    });
}

Async MetronomeEngine::stopEffect() {
    effectStopTimer_.reset();
    const auto voice = std::exchange(effectVoice_, std::nullopt);
    const auto sound = std::exchange(effectSound_, std::nullopt);
    if (voice)
        co_await audio_.stop(*voice);
    if (sound)
        co_await audio_.releaseSound(*sound);
}

Completion MetronomeEngine::playTuner(const QByteArray& wav) {
    const int g = ++tunerGeneration_;
    return enqueue([this, wav, g] { return playTunerOp(wav, g).completion(); });
}

Async MetronomeEngine::playTunerOp(QByteArray wav, int g) {
    auto alive = alive_;
    co_await releaseTunerVoice();
    if (!*alive || tunerGeneration_ != g)
        co_return;
    ++soundCounter_;
    const int sound =
        co_await audio_.loadSound(QStringLiteral("tuner_%1.wav").arg(soundCounter_), wav);
    if (!*alive)
        co_return;
    if (tunerGeneration_ != g) {
        audio_.releaseSound(sound);
        co_return;
    }
    QString error;
    int voice = -1;
    try {
        voice = audio_.play(sound, false);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (error.isEmpty() && voice >= 0 && audio_.isValidVoiceHandle(voice)) {
        tunerSound_ = sound;
        tunerVoice_ = voice;
        co_return;
    }
    audio_.releaseSound(sound);
    throw Error(error.isEmpty() ? invalidTunerVoice : error);
}

Completion MetronomeEngine::stopTuner() {
    ++tunerGeneration_;
    return enqueue([this] { return releaseTunerVoice().completion(); });
}

Async MetronomeEngine::releaseTunerVoice() {
    const auto voice = std::exchange(tunerVoice_, std::nullopt);
    const auto sound = std::exchange(tunerSound_, std::nullopt);
    if (voice)
        co_await audio_.stop(*voice);
    if (sound)
        co_await audio_.releaseSound(*sound);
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
    ++mainGeneration_;
    ++tunerGeneration_;
    ++effectGeneration_;
    return enqueue([this] { return releaseAll().completion(); });
}

Async MetronomeEngine::releaseAll() {
    auto alive = alive_;
    co_await stopCurrent();
    if (!*alive)
        co_return;
    co_await releaseTunerVoice();
    if (!*alive)
        co_return;
    co_await stopEffect();
}

qint64 MetronomeEngine::wavDuration(const QByteArray& wav) {
    constexpr qint64 oneSecond = 1'000'000;
    if (wav.size() < ClickSynth::headerSize)
        return oneSecond;
    const quint32 byteRate = readLE32(wav, 28);
    const quint32 dataLength = readLE32(wav, 40);
    if (byteRate == 0)
        return oneSecond;
    return qint64(std::ceil(double(dataLength) * 1'000'000.0 / double(byteRate)));
}

} // namespace pv
