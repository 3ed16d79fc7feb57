#pragma once

#include "audio/capture_device.h"
#include "core/clock.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pv::test {

// A microphone on virtual time: once open, it has captured every sample of `sound` up to the
// clock's present, at 44.1 kHz, sample 0 at the moment it opened. Tests script a missing or
// refusing device, and one that stops delivering at a given moment.
class ScriptedCapture final : public CaptureDevice {
public:
    explicit ScriptedCapture(const Clock& clock) : clock_(clock) {}

    CaptureOpen answer = CaptureOpen::opened; // what open() reports when it is not open
    // Sample n of what the microphone hears; silence when unset.
    std::function<float(std::int64_t)> sound;
    // Nothing more arrives from this many microseconds after opening.
    std::optional<qint64> stopsAfterMicros;
    int opens = 0;  // successful opens
    int closes = 0; // closes of an open device
    // Where analyses run; in place when unset.
    Executor* executorOverride = nullptr;

    Executor& executor() override {
        return executorOverride ? *executorOverride : CaptureDevice::executor();
    }

    CaptureOpen open() override {
        if (open_)
            return CaptureOpen::opened;
        if (answer != CaptureOpen::opened)
            return answer;
        open_ = true;
        ++opens;
        openedAt_ = clock_.monotonicMicros();
        taken_ = 0;
        return CaptureOpen::opened;
    }
    void close() override {
        if (!open_)
            return;
        open_ = false;
        ++closes;
    }
    bool isOpen() const override { return open_; }
    std::vector<float> take() override {
        std::vector<float> out;
        if (!open_)
            return out;
        qint64 micros = clock_.monotonicMicros() - openedAt_;
        if (stopsAfterMicros)
            micros = std::min(micros, *stopsAfterMicros);
        const std::int64_t end = micros * captureRate / 1'000'000;
        for (; taken_ < end; ++taken_)
            out.push_back(sound ? sound(taken_) : 0.0f);
        return out;
    }

private:
    const Clock& clock_;
    bool open_ = false;
    qint64 openedAt_ = 0;
    std::int64_t taken_ = 0;
};

// Work sent here waits until the test lets it run, as on a busy worker thread.
class HeldExecutor final : public Executor {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        jobs_.push_back({std::move(work), std::move(done)});
    }
    int waiting() const { return int(jobs_.size()); }
    // Runs the waiting work, and any that its completions send here, in order.
    void finishAll() {
        while (!jobs_.empty()) {
            auto [work, done] = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
            work();
            done();
        }
    }

private:
    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs_;
};

// A steady note as a string gives it: harmonics 1 to 6 falling as 1/h, at `hz`, sounding
// for `seconds` (forever when 0) and silent after.
inline std::function<float(std::int64_t)> harmonicNote(double hz, double seconds = 0) {
    return [hz, seconds](std::int64_t n) {
        const double t = double(n) / CaptureDevice::captureRate;
        if (seconds > 0 && t >= seconds)
            return 0.0f;
        double v = 0;
        for (int h = 1; h <= 6; ++h)
            v += 0.25 / h * std::sin(2 * M_PI * h * hz * t + 0.3 * h);
        return float(v);
    };
}

} // namespace pv::test
