#include "tuner_host.h"

#include "home_page_state.h"
#include "tuner/tuner_page.h"

namespace pv {

TunerHost::TunerHost(HomePageState& home) : QObject(&home), home_(home) {}

void TunerHost::open() {
    openSteps();
}

Completion TunerHost::openAsync() {
    return openSteps();
}

Async TunerHost::openSteps() {
    // One opening at a time, from the tap until the tuner voice has stopped: a quick double
    // tap would otherwise push two pages with two repeating tones.
    if (busy_ || home_.transportLocked() || home_.disposed())
        co_return;
    busy_ = true;
    const auto life = home_.lifeTicket();
    const ClearOnExit done{life, [this] {
                               busy_ = false;
                               home_.setTabChangeBusy(false);
                           }};
    // The tabs hold still while what plays falls silent.
    home_.setTabChangeBusy(true);
    if (home_.metronomePlaying()) {
        home_.stopAllPlayback();
        const Completion stopped = home_.engine().settled();
        co_await stopped;
        if (!life.ownerAlive())
            co_return;
        home_.countInAfterSilence();
    } else if (home_.playing()) {
        const Completion paused = home_.pauseTraining();
        co_await paused;
        if (!life.ownerAlive())
            co_return;
    }
    if (home_.disposed())
        co_return;
    home_.setTabChangeBusy(false);
    page_ = new TunerPageState(home_.engine(), home_.services().store, home_.services().scheduler,
                               home_.services().capture, home_.services().clock, this);
    emit pageChanged();
    // The page may go with the screen before it closes; the wait ends then all the same.
    Completion closed;
    connect(page_, &TunerPageState::closed, this,
            [done = CompletionGuard(closed)] { done.finish(); });
    co_await closed;
    if (!life.ownerAlive())
        co_return;
    closingPage_ = std::exchange(page_, nullptr);
    emit pageChanged();
    // Not inside the page's own signal: the page goes, with its repeating tone, a moment
    // later on the scheduler, and only then is the tuner voice stopped.
    Completion gone;
    pageDisposal_ =
        home_.services().scheduler.singleShot(Millis(0), [this, done = CompletionGuard(gone)] {
            delete std::exchange(closingPage_, nullptr);
            done.finish();
        });
    co_await gone;
    if (!life.ownerAlive())
        co_return;
    const Completion silent = home_.engine().stopTuner();
    co_await silent;
    if (!life.ownerAlive() || home_.disposed())
        co_return;
    // A run paused for the tuner resumes with a count-in.
    if (home_.paused())
        home_.countInAfterSilence();
}

Completion TunerHost::writes() const {
    if (!page_)
        return Completion::completed();
    return page_->closing() ? page_->finished() : page_->saveChain();
}

void TunerHost::closeForGood() {
    pageDisposal_.reset();
    delete std::exchange(closingPage_, nullptr);
    if (TunerPageState* page = std::exchange(page_, nullptr)) {
        emit pageChanged();
        delete page;
    }
}

} // namespace pv
