#include "tabs.h"

#include "home_page_state.h"
#include "settings/key_value_store.h"
#include "trainer_run.h"
#include "transport.h"
#include "tuner/tuner_page.h"

namespace pv {

HomeTabs::HomeTabs(HomePageState& home) : QObject(&home), home_(home) {}

void HomeTabs::selectTab(int index) {
    if (index < metronomeTab || index > trainerTab || index == tabIndex_ || tabChangeBusy_ ||
        home_.running())
        return;
    tabIndex_ = index;
    emit tabIndexChanged();
}

void HomeTabs::setTabChangeBusy(bool busy) {
    if (tabChangeBusy_ == busy)
        return;
    tabChangeBusy_ = busy;
    emit tabChangeBusyChanged();
}

void HomeTabs::openTuner() {
    openTunerSteps();
}

Completion HomeTabs::openTunerAsync() {
    return openTunerSteps();
}

Async HomeTabs::openTunerSteps() {
    TrainerRun& trainer = *home_.trainer();
    // One opening at a time, from the tap until the tuner voice has stopped: a quick double
    // tap would otherwise push two pages with two repeating tones.
    if (tunerBusy_ || tabChangeBusy_ || trainer.transportBusy() || home_.disposed())
        co_return;
    tunerBusy_ = true;
    const auto life = home_.lifeTicket();
    struct Done {
        HomeTabs* tabs;
        RequestGuard::Ticket life;
        ~Done() {
            if (life.ownerAlive()) {
                tabs->tunerBusy_ = false;
                tabs->setTabChangeBusy(false);
            }
        }
    } done{this, life};
    setTabChangeBusy(true);
    if (home_.running() && !trainer.planActive()) {
        home_.transport()->stopMetronome();
        const Completion stopped = home_.engine().settled();
        co_await stopped;
        if (!life.ownerAlive())
            co_return;
        home_.transport()->requestCountInOnStart();
    } else if (trainer.planActive() && home_.playing()) {
        const Completion paused = trainer.togglePauseAsync();
        co_await paused;
        if (!life.ownerAlive())
            co_return;
    }
    if (home_.disposed())
        co_return;
    setTabChangeBusy(false);
    tunerPage_ = new TunerPageState(home_.engine(), home_.services().store,
                                    home_.services().scheduler, this);
    emit tunerPageChanged();
    Completion closed;
    connect(tunerPage_, &TunerPageState::closed, this, [closed]() mutable { closed.finish(); });
    co_await closed;
    if (!life.ownerAlive())
        co_return;
    closingPage_ = std::exchange(tunerPage_, nullptr);
    emit tunerPageChanged();
    // Not inside the page's own signal: the page goes, with its repeating tone, a moment
    // later on the scheduler, and only then is the tuner voice stopped.
    Completion gone;
    pageDisposal_ = home_.services().scheduler.singleShot(Millis(0), [this, gone]() mutable {
        delete std::exchange(closingPage_, nullptr);
        gone.finish();
    });
    co_await gone;
    if (!life.ownerAlive())
        co_return;
    const Completion silent = home_.engine().stopTuner();
    co_await silent;
    if (!life.ownerAlive() || home_.disposed())
        co_return;
    if (home_.running() && home_.paused())
        trainer.requestCountInOnResume();
}

Completion HomeTabs::tunerWrites() const {
    if (!tunerPage_)
        return Completion::completed();
    return tunerPage_->closing() ? tunerPage_->finished() : tunerPage_->saveChain();
}

void HomeTabs::closeTunerForGood() {
    pageDisposal_.reset();
    delete std::exchange(closingPage_, nullptr);
    if (TunerPageState* page = std::exchange(tunerPage_, nullptr)) {
        emit tunerPageChanged();
        delete page;
    }
}

} // namespace pv
