#include "openal_capture.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace pv {

namespace {

// A second of sound: the interface thread takes it every few dozen milliseconds, and a
// frame that is late by a good deal still loses nothing.
constexpr int ringFrames = CaptureDevice::captureRate;

// Whether the system lists any capture device (the list is a run of strings, each ended by
// a NUL, the whole ended by an empty one).
bool anyCaptureDevice() {
    const ALCchar* names = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    return names != nullptr && names[0] != '\0';
}

} // namespace

OpenAlCapture::OpenAlCapture() = default;

OpenAlCapture::~OpenAlCapture() {
    // Analysis under way ends before the device goes.
    pool_.reset();
    close();
}

CaptureOpen OpenAlCapture::open() {
    if (device_)
        return CaptureOpen::opened;
    if (!anyCaptureDevice())
        return CaptureOpen::noDevice;
    ALCdevice* device = alcCaptureOpenDevice(nullptr, captureRate, AL_FORMAT_MONO16, ringFrames);
    if (!device)
        return CaptureOpen::refused;
    alcGetError(device);
    alcCaptureStart(device);
    if (alcGetError(device) != ALC_NO_ERROR) {
        alcCaptureCloseDevice(device);
        return CaptureOpen::refused;
    }
    device_ = device;
    return CaptureOpen::opened;
}

void OpenAlCapture::close() {
    if (!device_)
        return;
    alcCaptureStop(device_);
    alcCaptureCloseDevice(device_);
    device_ = nullptr;
}

std::vector<float> OpenAlCapture::take() {
    std::vector<float> samples;
    if (!device_)
        return samples;
    ALCint available = 0;
    alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &available);
    if (available <= 0)
        return samples;
    pcm_.resize(std::size_t(available));
    alcCaptureSamples(device_, pcm_.data(), available);
    samples.reserve(pcm_.size());
    for (short v : pcm_)
        samples.push_back(float(v) / 32768.0f);
    return samples;
}

Executor& OpenAlCapture::executor() {
    if (!pool_)
        pool_ = std::make_unique<ThreadPoolExecutor>();
    return *pool_;
}

} // namespace pv
