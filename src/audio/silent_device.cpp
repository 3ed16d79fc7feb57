/*
 * Hands out sound and voice handles from one shared counter, and keeps live voices in a set that
 * stop() empties and the validity and queue checks read.
 */
#include "silent_device.h"

namespace pv {

Future<int> SilentAudioDevice::loadSound(const QString&, const QByteArray&) {
    return Future<int>::ready(nextHandle_++);
}

int SilentAudioDevice::play(int, bool) {
    const int voice = nextHandle_++;
    voices_.insert(voice);
    return voice;
}

int SilentAudioDevice::openStream() {
    // A stream is an ordinary tracked voice, since play ignores the sound it is given.
    return play(0, false);
}

Completion SilentAudioDevice::stop(int voice) {
    voices_.erase(voice);
    return Completion::completed();
}

} // namespace pv
