#pragma once

#include "audio_device.h"

#include <set>

namespace pv {

// An output that takes every sound and plays none of them. The engine turns to it when no
// sound output can be opened: it cannot tell a stream's position, so the engine keeps time
// on its own stopwatch, and the beat, the count-in and the trainer's stages go on as they
// would with sound. Rendering still goes where the real device sends it.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(AudioDevice& renderer) : renderer_(renderer) {}

    bool isInitialised() const override { return true; }
    Completion initialise() override { return Completion::completed(); }
    Future<int> loadSound(const QString& name, const QByteArray& wav) override;
    int play(int sound, bool looping) override;
    bool isValidVoiceHandle(int voice) const override { return voices_.contains(voice); }
    void setProtectVoice(int, bool) override {}
    Completion stop(int voice) override;
    Completion releaseSound(int) override { return Completion::completed(); }
    void setGlobalVolume(double) override {}
    int openStream() override;
    bool queue(int voice, int, qint64, qint64) override { return voices_.contains(voice); }
    qint64 takeProcessed(int) override { return 0; }
    std::optional<StreamPosition> streamPosition(int) const override { return std::nullopt; }
    Executor& executor() override { return renderer_.executor(); }

private:
    AudioDevice& renderer_;
    std::set<int> voices_;
    int nextHandle_ = 1;
};

} // namespace pv
