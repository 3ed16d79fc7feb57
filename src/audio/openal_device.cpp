#include "openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace pv {

namespace {

// libsndfile reads the WAV image straight from memory through these callbacks.
struct MemoryFile {
    const char* data;
    sf_count_t size;
    sf_count_t pos;
};

sf_count_t memLength(void* user) {
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
    f->pos = std::clamp<sf_count_t>(base + offset, 0, f->size);
    return f->pos;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, f->size - f->pos);
    std::memcpy(ptr, f->data + f->pos, size_t(n));
    f->pos += n;
    return n;
}

sf_count_t memWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t memTell(void* user) {
    return static_cast<MemoryFile*>(user)->pos;
}

// OpenAL Soft's WAV file writer, a debugging output chosen through its configuration,
// rewrites its header on pause and then writes on over it; it must keep mixing.
// An open device names its backend through the full device name.
bool writesToFile(ALCdevice* device) {
    for (const ALCenum which : {ALC_ALL_DEVICES_SPECIFIER, ALC_DEVICE_SPECIFIER}) {
        const char* name = alcGetString(device, which);
        if (name && QByteArray(name).contains("Wave File Writer"))
            return true;
    }
    return false;
}

} // namespace

OpenAlDevice::OpenAlDevice(Mode mode) : mode_(mode) {}

OpenAlDevice::~OpenAlDevice() {
    // Work under way may still be making a context on this device.
    pool_.reset();
    if (ALCcontext* unused = earlyContext_->exchange(nullptr))
        alcDestroyContext(unused);
    if (context_) {
        makeCurrent();
        for (auto& [handle, voice] : voices_)
            deleteVoice(voice);
        for (auto& [handle, sound] : sounds_)
            if (sound.buffer)
                alDeleteBuffers(1, &sound.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
}

bool OpenAlDevice::makeCurrent() const {
    return context_ && alcGetCurrentContext() == context_ ? true : alcMakeContextCurrent(context_);
}

Completion OpenAlDevice::initialise() {
    if (device_)
        return Completion::completed();
    if (mode_ == Mode::Loopback) {
        const auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples_ =
            reinterpret_cast<void*>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !renderSamples_)
            return Completion::failure(QStringLiteral("OpenAL loopback rendering is missing"));
        device_ = openLoopback(nullptr);
        if (!device_)
            return Completion::failure(QStringLiteral("Cannot open an OpenAL loopback device"));
    } else {
        device_ = alcOpenDevice(nullptr);
        if (!device_)
            return Completion::failure(QStringLiteral("No audio output device"));
        if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") && !writesToFile(device_)) {
            pauseDevice_ =
                reinterpret_cast<void*>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
            resumeDevice_ =
                reinterpret_cast<void*>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
        }
    }
    return Completion::completed();
}

ALCcontext* OpenAlDevice::createContext(ALCdevice* device, Mode mode) {
    if (mode == Mode::Loopback) {
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY, mixRate,
                                     ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
        return alcCreateContext(device, attributes);
    }
    // No effects are ever used: without auxiliary sends every voice of the context's voice
    // table is smaller, and the mono clicks are not filtered through a head model on
    // headphones.
    const ALCint attributes[] = {ALC_FREQUENCY, mixRate, ALC_MAX_AUXILIARY_SENDS, 0, ALC_HRTF_SOFT,
                                 ALC_FALSE,     0};
    return alcCreateContext(device, attributes);
}

bool OpenAlDevice::openContext() {
    if (context_)
        return makeCurrent();
    if (!device_)
        return false;
    // The context is made for the first voice, not when the device opens: it sets up its
    // whole voice table at once (some 8 MiB), which a program that only sits there never
    // needs. Usually it was made beside the decoding of the first sound.
    context_ = earlyContext_->exchange(nullptr);
    if (!context_)
        context_ = createContext(device_, mode_);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        if (context_)
            alcDestroyContext(context_);
        context_ = nullptr;
        return false;
    }
    // A new context mixes at once; the voice it is made for is about to play.
    mixing_ = true;
    if (alIsExtensionPresent("AL_SOFT_source_latency"))
        sourceLatency_ = alGetProcAddress("alGetSourcei64vSOFT");
    alListenerf(AL_GAIN, float(gain_));
    return true;
}

namespace {

struct Decoded {
    std::vector<short> pcm; // interleaved
    int channels = 1;
    int rate = 0;
    QString error;
};

Decoded decode(const QString& name, const QByteArray& wav) {
    Decoded out;
    MemoryFile file{wav.constData(), wav.size(), 0};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        out.error = QStringLiteral("Cannot decode %1: %2")
                        .arg(name, QString::fromUtf8(sf_strerror(nullptr)));
        return out;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        sf_close(sf);
        out.error = QStringLiteral("Cannot decode %1: unsupported layout").arg(name);
        return out;
    }
    out.pcm.resize(size_t(info.frames) * info.channels);
    const sf_count_t read = sf_readf_short(sf, out.pcm.data(), info.frames);
    sf_close(sf);
    out.pcm.resize(size_t(std::max<sf_count_t>(read, 0)) * info.channels);
    out.channels = info.channels;
    out.rate = info.samplerate;
    return out;
}

} // namespace

Executor& OpenAlDevice::executor() {
    if (mode_ == Mode::Loopback)
        return AudioDevice::executor();
    if (!pool_)
        pool_ = std::make_unique<ThreadPoolExecutor>();
    return *pool_;
}

Future<int> OpenAlDevice::loadSound(const QString& name, const QByteArray& wav) {
    if (!isInitialised())
        return Future<int>::failure(QStringLiteral("The audio engine is not initialised"));
    // Decoding touches no OpenAL state; only the finished sound joins the device's table.
    Future<int> result;
    auto decoded = std::make_shared<Decoded>();
    // Making the context takes tens of milliseconds (its voice table, and the output's
    // stream); a sound is loaded before anything plays, so it is made off the UI thread
    // beside the first one.
    std::shared_ptr<std::atomic<ALCcontext*>> early;
    if (!context_ && mode_ == Mode::Output && !earlyRequested_) {
        earlyRequested_ = true;
        early = earlyContext_;
    }
    executor().run(
        [decoded, name, wav, early, device = device_] {
            *decoded = decode(name, wav);
            if (early)
                early->store(createContext(device, Mode::Output));
        },
        [this, decoded, result]() mutable {
            if (!decoded->error.isEmpty()) {
                result.fail(decoded->error);
                return;
            }
            const int handle = nextSound_++;
            sounds_[handle] = {std::move(decoded->pcm), decoded->channels, decoded->rate, 0};
            result.resolve(handle);
        });
    return result;
}

int OpenAlDevice::newSource() {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        throw Error(QStringLiteral("No free OpenAL source"));
    // Heard as is: no distance attenuation or panning.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    return int(source);
}

int OpenAlDevice::play(int sound, bool looping) {
    const auto it = sounds_.find(sound);
    if (it == sounds_.end() || !openContext())
        return -1;
    dropFinishedVoices();
    Sound& s = it->second;
    if (!s.buffer) {
        alGetError();
        alGenBuffers(1, &s.buffer);
        alBufferData(s.buffer, s.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     s.pcm.data(), ALsizei(s.pcm.size() * sizeof(short)), s.rate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &s.buffer);
            s.buffer = 0;
            return -1;
        }
    }
    setMixing(true);
    ALuint source = ALuint(newSource());
    alSourcei(source, AL_BUFFER, ALint(s.buffer));
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return -1;
    }
    const int handle = nextVoice_++;
    voices_[handle] = {source, sound, looping, false, {}, 0};
    return handle;
}

int OpenAlDevice::openStream() {
    if (!openContext())
        return -1;
    dropFinishedVoices();
    const ALuint source = ALuint(newSource());
    const int handle = nextVoice_++;
    voices_[handle] = {source, -1, false, true, {}, 0};
    return handle;
}

bool OpenAlDevice::queue(int voice, int sound, qint64 from, qint64 count) {
    const auto v = voices_.find(voice);
    const auto s = sounds_.find(sound);
    if (v == voices_.end() || !v->second.stream || s == sounds_.end() || !makeCurrent())
        return false;
    const Sound& source = s->second;
    const qint64 frames = qint64(source.pcm.size()) / source.channels;
    from = std::clamp<qint64>(from, 0, frames);
    count = std::clamp<qint64>(count, 0, frames - from);
    if (count == 0)
        return true;
    Voice& stream = v->second;
    ALint state = AL_INITIAL;
    alGetSourcei(stream.source, AL_SOURCE_STATE, &state);
    // A stream that ran dry would replay its processed buffers from the start.
    if (state == AL_STOPPED)
        unqueueProcessed(stream);
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, source.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 source.pcm.data() + from * source.channels,
                 ALsizei(count * source.channels * qint64(sizeof(short))), source.rate);
    alSourceQueueBuffers(stream.source, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    stream.queued.push_back({buffer, count});
    if (state != AL_PLAYING) {
        setMixing(true);
        alSourcePlay(stream.source);
    }
    return alGetError() == AL_NO_ERROR;
}

qint64 OpenAlDevice::unqueueProcessed(Voice& voice) {
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    qint64 frames = 0;
    processed = std::min<ALint>(processed, ALint(voice.queued.size()));
    if (processed <= 0)
        return 0;
    std::vector<ALuint> buffers(size_t(processed), 0);
    alSourceUnqueueBuffers(voice.source, processed, buffers.data());
    alDeleteBuffers(processed, buffers.data());
    for (ALint i = 0; i < processed; ++i)
        frames += voice.queued[size_t(i)].frames;
    voice.queued.erase(voice.queued.begin(), voice.queued.begin() + processed);
    voice.unqueuedFrames += frames;
    return frames;
}

qint64 OpenAlDevice::takeProcessed(int voice) {
    const auto v = voices_.find(voice);
    if (v == voices_.end() || !v->second.stream || !makeCurrent())
        return 0;
    return unqueueProcessed(v->second);
}

std::optional<StreamPosition> OpenAlDevice::streamPosition(int voice) const {
    const auto v = voices_.find(voice);
    if (v == voices_.end() || !v->second.stream || !makeCurrent())
        return std::nullopt;
    const Voice& stream = v->second;
    StreamPosition position;
    ALint state = AL_INITIAL;
    alGetSourcei(stream.source, AL_SOURCE_STATE, &state);
    position.running = state == AL_PLAYING;
    qint64 offset = 0;
    if (state == AL_STOPPED) {
        // Everything queued has played; a stopped source reports offset 0.
        for (const Queued& q : stream.queued)
            offset += q.frames;
    } else if (sourceLatency_) {
        // Offset in 32.32 fixed point and latency in nanoseconds, read together.
        ALint64SOFT values[2] = {0, 0};
        reinterpret_cast<LPALGETSOURCEI64VSOFT>(sourceLatency_)(
            stream.source, AL_SAMPLE_OFFSET_LATENCY_SOFT, values);
        offset = values[0] >> 32;
        position.latencyMicros = std::max<ALint64SOFT>(values[1], 0) / 1000;
    } else {
        ALint sampleOffset = 0;
        alGetSourcei(stream.source, AL_SAMPLE_OFFSET, &sampleOffset);
        offset = sampleOffset;
    }
    position.playedFrames = stream.unqueuedFrames + offset;
    return position;
}

void OpenAlDevice::deleteVoice(Voice& voice) {
    alSourceStop(voice.source);
    if (voice.stream) {
        // A stopped source has processed all it held, so every buffer comes off.
        unqueueProcessed(voice);
    }
    alDeleteSources(1, &voice.source);
}

bool OpenAlDevice::isValidVoiceHandle(int voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !makeCurrent())
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED || state == AL_INITIAL;
}

void OpenAlDevice::setProtectVoice(int, bool) {
    // Every voice has a source of its own; OpenAL never steals one for another voice.
}

Completion OpenAlDevice::stop(int voice) {
    const auto it = voices_.find(voice);
    if (it != voices_.end() && makeCurrent()) {
        deleteVoice(it->second);
        voices_.erase(it);
    }
    if (voices_.empty())
        setMixing(false);
    return Completion::completed();
}

Completion OpenAlDevice::releaseSound(int sound) {
    const auto it = sounds_.find(sound);
    if (it == sounds_.end())
        return Completion::completed();
    // Without a context nothing of the sound is on the device yet.
    if (makeCurrent()) {
        for (auto v = voices_.begin(); v != voices_.end();) {
            if (v->second.sound == sound) {
                deleteVoice(v->second);
                v = voices_.erase(v);
            } else {
                ++v;
            }
        }
        if (it->second.buffer)
            alDeleteBuffers(1, &it->second.buffer);
    }
    sounds_.erase(it);
    if (voices_.empty())
        setMixing(false);
    return Completion::completed();
}

void OpenAlDevice::setMixing(bool mixing) {
    // With nothing to play the mixer would keep waking up to mix silence; pausing the
    // output lets an idle program really sleep. The loopback device mixes only on request.
    if (mixing == mixing_ || mode_ != Mode::Output || !context_)
        return;
    mixing_ = mixing;
    if (!pauseDevice_ || !resumeDevice_)
        return;
    if (mixing)
        reinterpret_cast<LPALCDEVICERESUMESOFT>(resumeDevice_)(device_);
    else
        reinterpret_cast<LPALCDEVICEPAUSESOFT>(pauseDevice_)(device_);
}

void OpenAlDevice::setGlobalVolume(double volume) {
    gain_ = std::clamp(volume, 0.0, 1.0);
    if (makeCurrent())
        alListenerf(AL_GAIN, float(gain_));
}

void OpenAlDevice::dropFinishedVoices() {
    for (auto v = voices_.begin(); v != voices_.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(v->second.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED && !v->second.looping && !v->second.stream) {
            alDeleteSources(1, &v->second.source);
            v = voices_.erase(v);
        } else {
            ++v;
        }
    }
}

std::vector<float> OpenAlDevice::render(int frames) {
    std::vector<float> out(size_t(std::max(frames, 0)), 0.f);
    if (mode_ != Mode::Loopback || !context_ || frames <= 0)
        return out;
    makeCurrent();
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(device_, out.data(), frames);
    return out;
}

} // namespace pv
