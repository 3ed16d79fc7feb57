#pragma once

#include "core/scheduler.h"
#include "tuner_model.h"

#include <functional>
#include <optional>

namespace pv {

class MetronomeEngine;

// What the tuner plays: instrument, string count, tuning and A4 pitch.
struct TunerSelection {
    TunerInstrument instrument = TunerInstrument::guitar;
    int count = 6;
    int tuningIx = 0;
    int refHz = defaultRefHz;

    bool operator==(const TunerSelection&) const = default;
};

// The tuner's reference tone: the selected string sounds at once and again every 3.5 s on
// the engine's tuner voice, each time rendered anew so that the newest tone cuts off the one
// before. Lives as long as the tuner page; destroying it ends the repetition.
class TunerTone {
public:
    static constexpr Millis repeatInterval{3500};
    static constexpr Millis pluckFlash{300};

    TunerTone(MetronomeEngine& engine, Scheduler& scheduler);

    const TunerSelection& selection() const { return selection_; }
    // Takes a selection as it stands (loaded or restored), leaving the tone alone.
    void setSelection(const TunerSelection& selection);

    std::optional<int> activeString() const { return activeString_; }
    bool isRepeating() const { return repeatTimer_ && repeatTimer_->isActive(); }
    // True for 300 ms after the latest pluck.
    bool plucking() const { return plucking_; }
    // The sounding string's note and frequency ("E2 · 82.4 Hz"); empty while silent.
    QString readout() const;
    std::optional<int> activeNote() const;

    // A tap on a string's peg: starts that string, moves the tone to it, or stops it when it
    // is already sounding.
    void selectString(int index);
    // Plucks the active string once, at the current pitch.
    void playActive();
    // Ends the repetition and clears the active string; a tone already sounding rings out.
    void stopTone();
    // Ends the repetition and silences the engine's tuner voice at once.
    void silence();

    // The other controls. Another instrument silences at once and starts at its first count
    // and default tuning; another count or tuning lets the last tone ring out; another pitch
    // re-plucks the active string at once, keeping the repetition's rhythm.
    void selectInstrument(TunerInstrument instrument);
    void selectCount(int count);
    void selectTuning(int tuningIx);
    void selectRefHz(int refHz);

    // Called after every change of the active string or `plucking`.
    std::function<void()> onChanged;

private:
    void changed();

    MetronomeEngine& engine_;
    Scheduler& scheduler_;
    TunerSelection selection_;
    std::optional<int> activeString_;
    bool plucking_ = false;
    TimerHandle repeatTimer_;
    TimerHandle pluckTimer_;
};

} // namespace pv
