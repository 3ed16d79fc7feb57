#pragma once

#include "core/clock.h"
#include "core/scheduler.h"
#include "pitch/pitch_tracker.h"

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

namespace pv {

class CaptureDevice;

// The listening tuner's ear: owns the open microphone and the pitch tracker. While started,
// it takes what the microphone has captured every pollInterval and has it analysed on the
// capture device's executor (a worker thread on a real device); each analysis reports back on
// this object's thread, from its event loop, and the newest reading is what readingChanged()
// announces. Nothing heard is kept beyond the tracker's own window of sound.
//
// A microphone that is missing or refuses to open, or that has delivered nothing for
// stallAfter (firstSoundWithin after opening: a sound server may take a moment to start a
// recording), ends the listening with that status and is closed; start() tries again.
class PitchListener : public QObject {
    Q_OBJECT

public:
    enum class Status { off, listening, noDevice, refused, stopped };

    // 25 readings a second: smooth to the eye, and half the frames of one per hop, which
    // matters where the window is drawn without a graphics card.
    static constexpr Millis pollInterval{40};
    static constexpr Millis stallAfter{500};
    static constexpr Millis firstSoundWithin{2000};

    PitchListener(CaptureDevice& capture, const Clock& clock, Scheduler& scheduler,
                  PitchTrackerSettings settings = {}, QObject* parent = nullptr);
    // Closes the microphone; an analysis still under way reports to no one.
    ~PitchListener() override;

    Status status() const { return status_; }
    bool isListening() const { return status_ == Status::listening; }
    // The newest reading that has a pitch (a held one included); empty while nothing sounds.
    const std::optional<PitchReading>& reading() const { return reading_; }

    // Opens the microphone and listens from a fresh start. Does nothing while listening.
    void start();
    // Closes the microphone and forgets the reading; the status goes back to off.
    void stop();

signals:
    void statusChanged();
    void readingChanged();

private:
    void poll();
    void analyse();
    void finish(Status status);
    void setReading(std::optional<PitchReading> reading);

    CaptureDevice& capture_;
    const Clock& clock_;
    Scheduler& scheduler_;
    PitchTrackerSettings settings_;
    Status status_ = Status::off;
    std::optional<PitchReading> reading_;
    // A new tracker for every start: an analysis of the previous one may still be running.
    std::shared_ptr<PitchTracker> tracker_;
    std::vector<float> unanalysed_;
    bool analysing_ = false;
    // Counts starts and stops, so that an analysis begun before either is dropped.
    quint64 generation_ = 0;
    qint64 lastDeliveryMicros_ = 0;
    bool delivered_ = false; // since the start
    TimerHandle poller_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pv
