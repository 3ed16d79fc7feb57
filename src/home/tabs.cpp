#include "tabs.h"

#include "home_page_state.h"
#include "user_questions.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace pv {

Q_LOGGING_CATEGORY(lcTabs, "pulvano.tabs", QtWarningMsg)

HomeTabs::HomeTabs(HomePageState& home) : QObject(&home), home_(home) {}

namespace {

bool confirmed(const Future<QVariant>& answer) {
    if (answer.completion().failed())
        return false;
    const QString given = answer.value().toString();
    return given == QLatin1String("confirm") || given == QLatin1String("enter");
}

} // namespace

int HomeTabs::tabAtPosition(double position) {
    return std::clamp(int(std::lround(position)), int(metronomeTab), int(trainerTab));
}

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
    if (index < metronomeTab || index > trainerTab || index == pageIndex_ ||
        !home_.tabChangeAllowed())
        co_return;
    if (!home_.running()) {
        if (index == trainerTab)
            home_.clearCountInOnStart();
        acceptTab(index);
        showPage(index);
        co_return;
    }
    const auto life = home_.lifeTicket();
    const ClearOnExit done{life, [this] { home_.setTabChangeBusy(false); }};
    home_.setTabChangeBusy(true);
    if (home_.metronomePlaying()) {
        const Completion switched = stopMetronomeAndSwitch(index);
        co_await switched;
        co_return;
    }
    if (!home_.paused()) {
        const Completion paused = home_.pauseTraining();
        co_await paused;
        if (!life.ownerAlive() || home_.disposed() || !home_.running())
            co_return;
    }
    const Completion finished = askThenEndOrStay(index, pageIndex_);
    co_await finished;
}

Async HomeTabs::stopMetronomeAndSwitch(int index) {
    const auto life = home_.lifeTicket();
    home_.stopAllPlayback();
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
    if (!life.ownerAlive() || home_.disposed() || !home_.running())
        co_return;
    if (confirmed(answer)) {
        home_.stopAllPlayback();
        const Completion stopped = home_.engine().settled();
        co_await stopped;
        if (!life.ownerAlive() || home_.disposed())
            co_return;
        if (index == trainerTab)
            home_.clearCountInOnStart();
        acceptTab(index);
        showPage(index);
        co_return;
    }
    showPage(stayOn);
    // Staying resumes the session with a count-in measure, even one the user had paused
    // before the tab change began.
    const Completion resumed = home_.resumeTrainingWithCountIn();
    co_await resumed;
}

void HomeTabs::swipeStarted() {
    qCDebug(lcTabs) << "swipe from tab" << pageIndex_ << "started";
    swipeStartTab_ = pageIndex_;
    swipeWhileRunning_ = home_.running();
    swipeWithPlan_ = home_.training();
    swipePausedTrainer_ = false;
    swipePauseOp_ = Completion::completed();
}

void HomeTabs::swipeMoved(double position) {
    if (swipeStartTab_ < 0 || !swipeWithPlan_)
        return;
    if (std::abs(position - swipeStartTab_) >= swipePauseDistance)
        ensureSwipePaused();
}

void HomeTabs::ensureSwipePaused() {
    if (!swipeWhileRunning_ || !swipeWithPlan_ || swipePausedTrainer_)
        return;
    swipePausedTrainer_ = true;
    // The sound stops as soon as the page moves, before the user lets go.
    swipePauseOp_ = home_.pauseTraining();
}

void HomeTabs::swipeEnded(double position) {
    if (swipeStartTab_ < 0)
        return;
    const int target = tabAtPosition(position);
    qCDebug(lcTabs) << "swipe from tab" << swipeStartTab_ << "ended at" << position;
    if (swipeWhileRunning_ && swipeWithPlan_ && target != swipeStartTab_)
        ensureSwipePaused();
    const int startTab = std::exchange(swipeStartTab_, -1);
    const bool whileRunning = std::exchange(swipeWhileRunning_, false);
    const bool withPlan = std::exchange(swipeWithPlan_, false);
    const bool pausedTrainer = std::exchange(swipePausedTrainer_, false);
    const Completion pauseOp = std::exchange(swipePauseOp_, Completion::completed());
    // The pages show the target now, whatever happens next.
    showPage(target);
    if (whileRunning) {
        if (target != startTab || pausedTrainer)
            swipeHandled_ = swipeEndSteps(startTab, pauseOp, target, withPlan);
    } else if (target != startTab) {
        acceptTab(target);
    }
}

Async HomeTabs::swipeEndSteps(int startTab, Completion pauseOp, int target, bool withPlan) {
    const auto life = home_.lifeTicket();
    const ClearOnExit done{life, [this] { home_.setTabChangeBusy(false); }};
    home_.setTabChangeBusy(true);
    if (!withPlan) {
        if (target != startTab) {
            const Completion switched = stopMetronomeAndSwitch(target);
            co_await switched;
        }
        co_return;
    }
    co_await pauseOp;
    if (!life.ownerAlive() || home_.disposed() || !home_.running())
        co_return;
    if (target == startTab) {
        // The page sprang back.
        const Completion resumed = home_.resumeTrainingWithCountIn();
        co_await resumed;
        co_return;
    }
    // The page already shows the new tab; staying animates it back.
    const Completion finished = askThenEndOrStay(target, startTab);
    co_await finished;
}

} // namespace pv
