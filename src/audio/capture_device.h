#pragma once

#include "core/executor.h"

#include <vector>

namespace pv {

// How an attempt to open the microphone ended.
enum class CaptureOpen {
    opened,
    noDevice, // the system offers no capture device at all
    refused,  // there is one, but it would not open or start
};

// The microphone as the listening tuner uses it: opened at captureRate, mono, and read by
// taking whatever has arrived since the last take. Nothing is kept beyond what the caller
// has not yet taken.
class CaptureDevice {
public:
    static constexpr int captureRate = 44100;

    virtual ~CaptureDevice() = default;

    // Opens and starts capturing. Opening an open device changes nothing and says opened.
    virtual CaptureOpen open() = 0;
    // Stops capturing and lets the device go; what was not taken is dropped.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The samples captured since the last take, in [-1, 1], oldest first; empty when
    // nothing has arrived (or the device is closed).
    virtual std::vector<float> take() = 0;

    // Where the captured sound is analysed: away from the thread that draws frames on a
    // real device, in place where time is virtual.
    virtual Executor& executor() {
        static InlineExecutor inlineExecutor;
        return inlineExecutor;
    }
};

} // namespace pv
