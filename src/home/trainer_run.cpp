#include "trainer_run.h"

#include "home_page_state.h"

namespace pv {

PracticePlan buildPlan(const HomeSettings& s) {
    return PracticePlan::generate(int(ClickSynth::nearest(s.practiceRange.start)),
                                  int(ClickSynth::nearest(s.practiceRange.end)),
                                  std::chrono::minutes(s.practiceMinutes), s.smoothness,
                                  pv::beats(s.timeSignature));
}

TrainerRun::TrainerRun(HomePageState& home) : QObject(&home), home_(home) {}
TrainerRun::~TrainerRun() = default;

int TrainerRun::stageMeasures() const { return plan_ ? step(stepIndex_).measures : 0; }
int TrainerRun::firstBpm() const { return plan_ ? plan_->steps().front().bpm : 0; }
int TrainerRun::lastBpm() const { return plan_ ? plan_->steps().back().bpm : 0; }
int TrainerRun::planSeconds() const { return plan_ ? int(plan_->totalDuration().count() / 1000) : 0; }
double TrainerRun::progress() const {
    const int total = planSeconds();
    return total == 0 ? 0.0 : std::clamp(1.0 - double(remainingSeconds_) / total, 0.0, 1.0);
}
bool TrainerRun::banner() const { return phase_ == Phase::countIn && !home_.paused(); }

void TrainerRun::startPractice() {}
void TrainerRun::togglePause() {}
void TrainerRun::stopPractice() {}

RequestGuard::Ticket TrainerRun::begin(PracticePlan plan) {
    const bool wasActive = planActive();
    plan_ = std::make_shared<const PracticePlan>(std::move(plan));
    const auto ticket = runs_.begin();
    if (!wasActive)
        emit planActiveChanged();
    return ticket;
}

void TrainerRun::end() {
    runs_.cancel();
    if (!plan_)
        return;
    plan_.reset();
    emit planActiveChanged();
}

} // namespace pv
