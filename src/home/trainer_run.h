#pragma once

#include "core/async.h"
#include "practice/practice_plan.h"

#include <QObject>
#include <memory>

namespace pv {

class HomePageState;

// The tempo trainer's run: the active plan and the pause/resume toggle in progress.
//
// A run is told apart by identity, not by its settings: every start and every end of a
// run makes the tickets of the runs before it stale, so a continuation of a stopped run
// (a stage timer, an awaited sound) can never act on a new run with equal settings.
class TrainerRun : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool planActive READ planActive NOTIFY planActiveChanged)
    Q_PROPERTY(bool transportBusy READ transportBusy NOTIFY transportBusyChanged)

public:
    explicit TrainerRun(HomePageState& home);

    bool planActive() const { return plan_ != nullptr; }
    // The active plan, or null in metronome mode.
    const PracticePlan* plan() const { return plan_.get(); }
    // A pause/resume toggle is being carried out.
    bool transportBusy() const { return transportBusy_; }

    // Makes `plan` the active run; the returned ticket stays current until the run ends
    // or another begins.
    RequestGuard::Ticket begin(PracticePlan plan);
    // Ends the active run, if any.
    void end();
    // The active run's ticket (stale at once when no run is active).
    RequestGuard::Ticket runTicket() const {
        return planActive() ? runs_.current() : RequestGuard::Ticket();
    }

signals:
    void planActiveChanged();
    void transportBusyChanged();

private:
    std::shared_ptr<const PracticePlan> plan_;
    RequestGuard runs_;
    bool transportBusy_ = false;
};

} // namespace pv
