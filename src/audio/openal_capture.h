#pragma once

#include "capture_device.h"

#include <memory>

typedef struct ALCdevice_struct ALCdevice;

namespace pv {

// The system's default microphone through OpenAL Soft's capture API, as 16-bit mono at
// 44.1 kHz in a ring buffer of a second, which the caller empties with take().
class OpenAlCapture final : public CaptureDevice {
public:
    OpenAlCapture();
    ~OpenAlCapture() override;

    CaptureOpen open() override;
    void close() override;
    bool isOpen() const override { return device_ != nullptr; }
    std::vector<float> take() override;
    Executor& executor() override;

private:
    ALCdevice* device_ = nullptr;
    std::vector<short> pcm_;
    std::unique_ptr<ThreadPoolExecutor> pool_;
};

} // namespace pv
