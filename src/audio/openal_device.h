#pragma once

#include "audio_device.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace pv {

// The audio engine on OpenAL Soft: one buffer per sound (decoded from memory with
// libsndfile), one source per voice, the listener gain as global volume. A streaming voice
// is a source with a queue of buffers, each a copy of part of a sound; OpenAL plays queued
// buffers back to back without a gap, so a stream is as exact as one long buffer.
//
// In loopback mode nothing reaches a sound card: render() mixes the next samples
// offline at 44,100 Hz mono, exactly as the real device would play them.
class OpenAlDevice final : public AudioDevice {
public:
    enum class Mode { Output, Loopback };
    explicit OpenAlDevice(Mode mode = Mode::Output);
    ~OpenAlDevice() override;

    // Open once the device is; the mixing context follows with the first voice.
    bool isInitialised() const override { return device_ != nullptr; }
    Completion initialise() override;
    Future<int> loadSound(const QString& name, const QByteArray& wav) override;
    int play(int sound, bool looping) override;
    bool isValidVoiceHandle(int voice) const override;
    void setProtectVoice(int voice, bool protect) override;
    Completion stop(int voice) override;
    Completion releaseSound(int sound) override;
    void setGlobalVolume(double volume) override;
    int openStream() override;
    bool queue(int voice, int sound, qint64 from, qint64 count) override;
    qint64 takeProcessed(int voice) override;
    std::optional<StreamPosition> streamPosition(int voice) const override;
    Executor& executor() override;

    // Loopback mode only: the next `frames` mixed samples.
    std::vector<float> render(int frames);
    int voiceCount() const { return int(voices_.size()); }
    int soundCount() const { return int(sounds_.size()); }
    bool hasContext() const { return context_ != nullptr; }

    static constexpr int mixRate = 44100;

private:
    bool makeCurrent() const;
    // Makes the mixing context if there is none yet and makes it current.
    bool openContext();
    static ALCcontext* createContext(ALCdevice* device, Mode mode);
    void dropFinishedVoices();
    void setMixing(bool mixing);

    Mode mode_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    struct Sound {
        std::vector<short> pcm; // interleaved
        int channels = 1;
        int rate = mixRate;
        unsigned buffer = 0; // made on the first play; streams copy from pcm instead
    };
    struct Queued {
        unsigned buffer;
        qint64 frames;
    };
    struct Voice {
        unsigned source;
        int sound; // -1 for a stream
        bool looping;
        bool stream = false;
        std::vector<Queued> queued; // in play order, processed ones first
        qint64 unqueuedFrames = 0;
    };
    int newSource();
    void deleteVoice(Voice& voice);
    qint64 unqueueProcessed(Voice& voice);
    std::map<int, Sound> sounds_;
    std::map<int, Voice> voices_;
    int nextSound_ = 1;
    int nextVoice_ = 1;
    bool mixing_ = true;
    double gain_ = 1.0; // kept for a context made later
    // A context made off the UI thread for the first voice, until that voice takes it.
    std::shared_ptr<std::atomic<ALCcontext*>> earlyContext_ =
        std::make_shared<std::atomic<ALCcontext*>>(nullptr);
    bool earlyRequested_ = false;
    // Output mode: renders and decodes off the UI thread. Declared last, so that work
    // still under way ends before anything it could report to goes away.
    std::unique_ptr<ThreadPoolExecutor> pool_;
    // Extension entry points, looked up once the device is open (ALC function pointers).
    void* pauseDevice_ = nullptr;
    void* resumeDevice_ = nullptr;
    void* renderSamples_ = nullptr;
    void* sourceLatency_ = nullptr; // alGetSourcei64vSOFT, when AL_SOFT_source_latency is there
};

} // namespace pv
