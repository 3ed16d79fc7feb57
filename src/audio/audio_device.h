#pragma once

#include "core/async.h"

#include <QByteArray>
#include <QString>

namespace pv {

// The audio engine as MetronomeEngine uses it: sounds loaded from in-memory WAV images,
// played as voices (looping or once), protected voices and a global volume. Sounds and
// voices are integer handles; a negative voice handle means the play failed.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool isInitialised() const = 0;
    virtual Completion initialise() = 0;
    // Fails with the decoder's message when the bytes are not a playable WAV image.
    virtual Future<int> loadSound(const QString& name, const QByteArray& wav) = 0;
    // May throw pv::Error.
    virtual int play(int sound, bool looping) = 0;
    virtual bool isValidVoiceHandle(int voice) const = 0;
    virtual void setProtectVoice(int voice, bool protect) = 0;
    virtual Completion stop(int voice) = 0;
    // Frees the sound and every voice still playing it.
    virtual Completion releaseSound(int sound) = 0;
    virtual void setGlobalVolume(double volume) = 0;
};

} // namespace pv
