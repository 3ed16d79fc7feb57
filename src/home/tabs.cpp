/*
 * Runs the home screen's tab changes, from a tap or a swipe, as coroutines that check
 * HomePageState and TrainerRun again after every await. With nothing playing, the switch is
 * immediate. A playing metronome is stopped and the engine awaited first. An active trainer plan
 * is paused, and the user is asked whether to end it. tabChangeBusy_, tunerBusy_ and the trainer's
 * transportBusy keep these flows and the tuner opening from overlapping. A swipe's context is
 * captured in swipeStarted and consumed once in swipeEnded.
 */
#include "tabs.h"

#include "home_page_state.h"
#include "settings/key_value_store.h"
#include "trainer_run.h"
#include "transport.h"
#include "tuner/tuner_page.h"
#include "user_questions.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace pv {

Q_LOGGING_CATEGORY(lcTabs, "pulvano.tabs", QtWarningMsg)

HomeTabs::HomeTabs(HomePageState& home) : QObject(&home), home_(home) {}

namespace {

// A failed question counts as staying. Either the confirm button or the enter key ends the
// training.
bool confirmed(const Future<QVariant>& answer) {
    if (answer.completion().failed())
        return false;
    const QString given = answer.value().toString();
    return given == QLatin1String("confirm") || given == QLatin1String("enter");
}

} // namespace

// lround rounds halves away from zero, so 0.5 gives 1 and 0.49 gives 0. The clamp keeps overshoot
// on the two tabs: -0.2 gives 0 and 1.7 gives 1.
int HomeTabs::tabAtPosition(double position) {
    return std::clamp(int(std::lround(position)), int(metronomeTab), int(trainerTab));
}

// Only the accepted tab. The shown page moves separately through showPage, so a swipe can show one
// tab while the other is still accepted.
void HomeTabs::acceptTab(int index) {
    if (index == tabIndex_)
        return;
    tabIndex_ = index;
    qCDebug(lcTabs) << "tab" << index << "accepted";
    emit tabIndexChanged();
}

void HomeTabs::showPage(int index) {
    if (index == pageIndex_)
        return;
    pageIndex_ = index;
    emit pageIndexChanged();
}

Future<QVariant> HomeTabs::askEndTraining() {
    qCDebug(lcTabs) << "asking whether to end the training";
    QVariantMap details;
    details[QStringLiteral("title")] = qtTrId("tabSwitchStopTitle");
    details[QStringLiteral("body")] = qtTrId("tabSwitchStopBody");
    details[QStringLiteral("button")] = qtTrId("tabSwitchStay");
    details[QStringLiteral("confirmButton")] = qtTrId("tabSwitchConfirm");
    details[QStringLiteral("outsideCloses")] = false;
    return home_.services().questions.ask({QStringLiteral("confirm"), details, std::nullopt});
}

void HomeTabs::requestTabChange(int index) {
    requestTabChangeAsync(index);
}

Completion HomeTabs::requestTabChangeAsync(int index) {
    return tabChangeSteps(index);
}

Async HomeTabs::tabChangeSteps(int index) {
    TrainerRun& trainer = *home_.trainer();
    // Ignored for an index outside the two tabs, for the page already shown, or while another tab
    // change, a pause or resume, or a tuner opening is under way.
    if (index < metronomeTab || index > trainerTab || index == pageIndex_ || tabChangeBusy_ ||
        trainer.transportBusy() || tunerBusy_ || home_.disposed())
        co_return;
    if (!home_.running()) {
        // Clears a count-in that openTunerSteps may have requested for the metronome's next start.
        if (index == trainerTab)
            home_.transport()->clearCountInOnStart();
        acceptTab(index);
        showPage(index);
        co_return;
    }
    const auto life = home_.lifeTicket();
    // Clears tabChangeBusy on every way out of the coroutine, including the early returns below.
    const ClearOnExit done{life, [this] { setTabChangeBusy(false); }};
    setTabChangeBusy(true);
    if (!trainer.planActive()) {
        const Completion switched = stopMetronomeAndSwitch(index);
        co_await switched;
        co_return;
    }
    if (!home_.paused()) {
        const Completion paused = trainer.togglePauseAsync();
        co_await paused;
        // The pause may end the run or the screen. The question is asked only of a session that
        // still runs.
        if (!life.ownerAlive() || home_.disposed() || !home_.running())
            co_return;
    }
    const Completion finished = askThenEndOrStay(index, pageIndex_);
    co_await finished;
}

Async HomeTabs::stopMetronomeAndSwitch(int index) {
    const auto life = home_.lifeTicket();
    home_.transport()->stopMetronome();
    // The switch waits until the engine has settled after the stop.
    const Completion stopped = home_.engine().settled();
    co_await stopped;
    if (!life.ownerAlive() || home_.disposed())
        co_return;
    acceptTab(index);
    showPage(index);
}

Async HomeTabs::askThenEndOrStay(int index, int stayOn) {
    const auto life = home_.lifeTicket();
    const Future<QVariant> answer = askEndTraining();
    co_await answer.completion();
    // The answer can come after the screen has gone or the run has stopped elsewhere. In that case
    // nothing is switched or resumed.
    if (!life.ownerAlive() || home_.disposed() || !home_.running())
        co_return;
    if (confirmed(answer)) {
        home_.stopAllPlayback();
        const Completion stopped = home_.engine().settled();
        co_await stopped;
        if (!life.ownerAlive() || home_.disposed())
            co_return;
        if (index == trainerTab)
            home_.transport()->clearCountInOnStart();
        acceptTab(index);
        showPage(index);
        co_return;
    }
    // After a swipe, this sends the page back to the tab it started from. After a tap, the page is
    // already there.
    showPage(stayOn);
    const Completion resumed = resumeWithCountIn();
    co_await resumed;
}

Completion HomeTabs::resumeWithCountIn() {
    // Staying resumes the session with a count-in measure, even one the user had paused
    // before the tab change began.
    if (!home_.paused())
        return Completion::completed();
    home_.trainer()->requestCountInOnResume();
    return home_.trainer()->togglePauseAsync();
}

void HomeTabs::swipeStarted() {
    qCDebug(lcTabs) << "swipe from tab" << pageIndex_ << "started";
    // The swipe's context is fixed here. Changes of the run during the drag do not change how its
    // end is handled.
    swipeStartTab_ = pageIndex_;
    swipeWhileRunning_ = home_.running();
    swipeWithPlan_ = home_.trainer()->planActive();
    swipePausedTrainer_ = false;
    // Reset to completed, so a swipe that never pauses awaits nothing in swipeEndSteps.
    swipePauseOp_ = Completion::completed();
}

void HomeTabs::swipeMoved(double position) {
    if (swipeStartTab_ < 0 || !swipeWithPlan_)
        return;
    // Example: a swipe from tab 0 pauses at a position of 0.03 or more; at 0.02 it does not.
    if (std::abs(position - swipeStartTab_) >= swipePauseDistance)
        ensureSwipePaused();
}

void HomeTabs::ensureSwipePaused() {
    if (!swipeWhileRunning_ || !swipeWithPlan_ || swipePausedTrainer_)
        return;
    swipePausedTrainer_ = true;
    // The sound stops as soon as the page moves, before the user lets go.
    if (!home_.paused() && home_.running())
        swipePauseOp_ = home_.trainer()->togglePauseAsync();
}

void HomeTabs::swipeEnded(double position) {
    if (swipeStartTab_ < 0)
        return;
    const int target = tabAtPosition(position);
    qCDebug(lcTabs) << "swipe from tab" << swipeStartTab_ << "ended at" << position;
    // A swipe that crossed to the other tab pauses here even if no reported move reached the pause
    // distance.
    if (swipeWhileRunning_ && swipeWithPlan_ && target != swipeStartTab_)
        ensureSwipePaused();
    // The tracked state is taken and cleared first, so a new swipe can start while these steps
    // still run.
    const int startTab = std::exchange(swipeStartTab_, -1);
    const bool whileRunning = std::exchange(swipeWhileRunning_, false);
    const bool withPlan = std::exchange(swipeWithPlan_, false);
    const bool pausedTrainer = std::exchange(swipePausedTrainer_, false);
    const Completion pauseOp = std::exchange(swipePauseOp_, Completion::completed());
    // The pages show the target now, whatever happens next.
    showPage(target);
    if (whileRunning) {
        // A swipe that sprang back but had already paused the trainer still needs steps, to resume
        // it.
        if (target != startTab || pausedTrainer)
            swipeHandled_ = swipeEndSteps(startTab, pauseOp, target, withPlan);
    } else if (target != startTab) {
        acceptTab(target);
    }
}

Async HomeTabs::swipeEndSteps(int startTab, Completion pauseOp, int target, bool withPlan) {
    const auto life = home_.lifeTicket();
    const ClearOnExit done{life, [this] { setTabChangeBusy(false); }};
    setTabChangeBusy(true);
    if (!withPlan) {
        if (target != startTab) {
            const Completion switched = stopMetronomeAndSwitch(target);
            co_await switched;
        }
        co_return;
    }
    // Waits for the pause started during the drag, or for nothing if none was started.
    co_await pauseOp;
    if (!life.ownerAlive() || home_.disposed() || !home_.running())
        co_return;
    if (target == startTab) {
        // The page sprang back.
        const Completion resumed = resumeWithCountIn();
        co_await resumed;
        co_return;
    }
    // The page already shows the new tab; staying animates it back.
    const Completion finished = askThenEndOrStay(target, startTab);
    co_await finished;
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
    // Clears both flags on every way out, including an early return before the page opens.
    const ClearOnExit done{life, [this] {
                               tunerBusy_ = false;
                               setTabChangeBusy(false);
                           }};
    setTabChangeBusy(true);
    // A plain metronome is stopped and set to count in on its next start. An active plan that is
    // playing is paused instead.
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
    // The busy state ends here, so the tabs work again while the tuner page is open. tunerBusy_
    // still blocks a second opening.
    setTabChangeBusy(false);
    tunerPage_ =
        new TunerPageState(home_.engine(), home_.services().store, home_.services().scheduler,
                           home_.services().capture, home_.services().clock, this);
    emit tunerPageChanged();
    // The page may go with the screen before it closes; the wait ends then all the same.
    Completion closed;
    connect(tunerPage_, &TunerPageState::closed, this,
            [done = CompletionGuard(closed)] { done.finish(); });
    co_await closed;
    if (!life.ownerAlive())
        co_return;
    closingPage_ = std::exchange(tunerPage_, nullptr);
    emit tunerPageChanged();
    // Not inside the page's own signal: the page goes, with its repeating tone, a moment
    // later on the scheduler, and only then is the tuner voice stopped.
    Completion gone;
    pageDisposal_ =
        home_.services().scheduler.singleShot(Millis(0), [this, done = CompletionGuard(gone)] {
            // closingPage_ keeps the page reachable until then, so closeTunerForGood can delete it
            // if the screen goes first.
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
    // A run that is paused when the tuner closes resumes later with a count-in.
    if (home_.running() && home_.paused())
        trainer.requestCountInOnResume();
}

Completion HomeTabs::tunerWrites() const {
    // With no page, nothing is pending. A closing page is awaited to its end, and an open one
    // through its chain of saves.
    if (!tunerPage_)
        return Completion::completed();
    return tunerPage_->closing() ? tunerPage_->finished() : tunerPage_->saveChain();
}

void HomeTabs::closeTunerForGood() {
    // Cancels the deferred deletion before deleting the page here, so the page is deleted only
    // once.
    pageDisposal_.reset();
    delete std::exchange(closingPage_, nullptr);
    if (TunerPageState* page = std::exchange(tunerPage_, nullptr)) {
        emit tunerPageChanged();
        delete page;
    }
}

} // namespace pv
