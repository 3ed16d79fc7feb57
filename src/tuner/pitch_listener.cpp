/*
 * Turns microphone capture into pitch readings. start() sets up a periodic poll that takes the
 * captured samples, watches for stalls and queues the samples. analyse() runs one tracker push at
 * a time on the capture executor and starts the next one when it completes. finish() tears
 * everything down for stop(), for a failed open and for a stall, and raises generation_ so late
 * results are ignored.
 */
#include "pitch_listener.h"

#include "audio/capture_device.h"

namespace pv {

PitchListener::PitchListener(CaptureDevice& capture, const Clock& clock, Scheduler& scheduler,
                             PitchTrackerSettings settings, QObject* parent)
    : QObject(parent), capture_(capture), clock_(clock), scheduler_(scheduler),
      settings_(settings) {}

PitchListener::~PitchListener() {
    *alive_ = false;
    poller_.reset();
    capture_.close();
}

void PitchListener::start() {
    if (status_ == Status::listening)
        return;
    // Drops the result of any analysis left over from before.
    ++generation_;
    switch (capture_.open()) {
    case CaptureOpen::noDevice:
        finish(Status::noDevice);
        return;
    case CaptureOpen::refused:
        finish(Status::refused);
        return;
    case CaptureOpen::opened:
        break;
    }
    // A fresh tracker, so no earlier sound carries over.
    tracker_ = std::make_shared<PitchTracker>(settings_);
    unanalysed_.clear();
    analysing_ = false;
    // The first-sound limit counts from the moment the device opens.
    lastDeliveryMicros_ = clock_.monotonicMicros();
    delivered_ = false;
    status_ = Status::listening;
    poller_ = scheduler_.periodic(pollInterval, [this] { poll(); });
    emit statusChanged();
}

void PitchListener::stop() {
    finish(Status::off);
}

void PitchListener::finish(Status status) {
    ++generation_;
    poller_.reset();
    capture_.close();
    tracker_.reset();
    unanalysed_.clear();
    analysing_ = false;
    setReading(std::nullopt);
    // Stopping while already off closes the device again but emits nothing.
    if (status_ != status) {
        status_ = status;
        emit statusChanged();
    }
}

void PitchListener::poll() {
    std::vector<float> samples = capture_.take();
    const qint64 now = clock_.monotonicMicros();
    if (samples.empty()) {
        // A microphone that goes quiet sends zeros; one that sends nothing has stopped.
        const Millis limit = delivered_ ? stallAfter : firstSoundWithin;
        if (now - lastDeliveryMicros_ >= std::chrono::microseconds(limit).count())
            finish(Status::stopped);
        return;
    }
    lastDeliveryMicros_ = now;
    delivered_ = true;
    unanalysed_.insert(unanalysed_.end(), samples.begin(), samples.end());
    // A machine too busy to keep up shows the newest sound rather than falling ever further
    // behind (and holding ever more of it).
    const std::size_t keep = CaptureDevice::captureRate;
    // Only the newest captureRate samples are kept; older ones are dropped without analysis.
    if (unanalysed_.size() > keep)
        unanalysed_.erase(unanalysed_.begin(), unanalysed_.end() - std::ptrdiff_t(keep));
    if (!analysing_)
        analyse();
}

void PitchListener::analyse() {
    // One analysis at a time, in order: the tracker is only ever touched by the one under
    // way. What arrives meanwhile waits and goes with the next.
    analysing_ = true;
    // This copy keeps the tracker alive for the worker even if finish() resets tracker_.
    auto tracker = tracker_;
    auto samples = std::make_shared<std::vector<float>>(std::move(unanalysed_));
    // A moved-from vector is valid but unspecified, so it is emptied explicitly.
    unanalysed_.clear();
    auto readings = std::make_shared<std::vector<PitchReading>>();
    const quint64 generation = generation_;
    capture_.executor().run([tracker, samples, readings] { *readings = tracker->push(*samples); },
                            [this, alive = alive_, generation, readings] {
                                // A stop or start since this analysis began has changed
                                // generation_, so its result is stale.
                                if (!*alive || generation != generation_)
                                    return;
                                analysing_ = false;
                                if (!readings->empty())
                                    setReading(readings->back().hz ? std::optional(readings->back())
                                                                   : std::nullopt);
                                if (!unanalysed_.empty())
                                    analyse();
                            });
}

void PitchListener::setReading(std::optional<PitchReading> reading) {
    // Clearing an empty reading emits nothing. Any other call emits, even when the new value
    // equals the old one.
    if (!reading && !reading_)
        return;
    reading_ = std::move(reading);
    emit readingChanged();
}

} // namespace pv
