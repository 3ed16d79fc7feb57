#pragma once

#include "core/async.h"
#include "core/executor.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pv {

// Where a streaming voice is: frames mixed since the voice opened, and the time the
// output still needs before those frames reach the listener.
struct StreamPosition {
    qint64 playedFrames = 0;
    // Device output latency; 0 when the device cannot say.
    qint64 latencyMicros = 0;
    // False once the voice has played everything queued on it (or before it started).
    bool running = false;
};

// The audio engine as MetronomeEngine uses it: sounds loaded from in-memory WAV images,
// played as voices (looping or once, or streamed part by part), protected voices and a
// global volume. Sounds and voices are integer handles; a negative voice handle means the
// play failed.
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
    // Frees the sound and every voice still playing it (not the streams: what is queued on
    // a stream is a copy).
    virtual Completion releaseSound(int sound) = 0;
    virtual void setGlobalVolume(double volume) = 0;

    // A streaming voice plays whatever is queued on it back to back, to the sample.
    // Opens an empty one; a negative handle means it failed. May throw pv::Error.
    virtual int openStream() = 0;
    // Appends frames [from, from + count) of a loaded sound to the stream and keeps it
    // playing: a stream that ran dry starts again with this part. False when the device
    // refuses.
    virtual bool queue(int voice, int sound, qint64 from, qint64 count) = 0;
    // Frees what the stream has finished playing; returns the number of frames freed.
    virtual qint64 takeProcessed(int voice) = 0;
    // Nothing when the device cannot tell (the caller then keeps time itself).
    virtual std::optional<StreamPosition> streamPosition(int voice) const = 0;

    // Where sounds for this device are rendered and decoded: away from the thread that
    // draws frames on a real output, in place where time is virtual.
    virtual Executor& executor() {
        static InlineExecutor inlineExecutor;
        return inlineExecutor;
    }
};

} // namespace pv
