#include "trainer_run.h"

#include "home_page_state.h"

namespace pv {

TrainerRun::TrainerRun(HomePageState& home) : QObject(&home) {}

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
