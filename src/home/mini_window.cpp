#include "mini_window.h"

#include "home_page_state.h"
#include "practice_session.h"
#include "practice_setup.h"
#include "tabs.h"
#include "trainer_run.h"
#include "transport.h"

namespace pv {

MiniWindow::MiniWindow(HomePageState& home, QObject* parent) : QObject(parent), home_(home) {}

void MiniWindow::followParts() {
    connect(&home_, &HomePageState::runningChanged, this, &MiniWindow::changed);
    TrainerRun* trainer = home_.trainer();
    for (auto signal : {&TrainerRun::planActiveChanged, &TrainerRun::transportBusyChanged,
                        &TrainerRun::positionChanged, &TrainerRun::remainingSecondsChanged,
                        &TrainerRun::measuresChanged, &TrainerRun::planChanged})
        connect(trainer, signal, this, &MiniWindow::changed);
    connect(home_.tabs(), &HomeTabs::tabChangeBusyChanged, this, &MiniWindow::changed);
    connect(home_.session(), &PracticeSession::sessionChanged, this, &MiniWindow::todayChanged);
}

QString MiniWindow::todayText() const {
    const PracticeClock* clock = home_.session()->liveClock();
    return PracticeClock::formatHm(clock ? clock->secondsOn(home_.services().clock.now().date())
                                         : 0);
}

QString MiniWindow::captionKey() const {
    const TrainerRun& trainer = *home_.trainer();
    if (!trainer.planActive())
        return QString();
    if (home_.paused())
        return QStringLiteral("pausedStatus");
    if (trainer.phase() == TrainerRun::Phase::countIn)
        return QStringLiteral("practiceCountInBanner");
    if (trainer.phase() == TrainerRun::Phase::sustain)
        return QStringLiteral("practiceSustainStatus");
    return QStringLiteral("practiceStageShort");
}

QString MiniWindow::timeLeftText() const {
    return PracticeSetup::formatSeconds(home_.trainer()->remainingSeconds());
}

QString MiniWindow::measuresText() const {
    const TrainerRun& trainer = *home_.trainer();
    return QStringLiteral(" · %1/%2").arg(trainer.measuresLeft()).arg(trainer.stageMeasures());
}

QString MiniWindow::playIcon() const {
    if (!home_.running())
        return QStringLiteral("play");
    if (!home_.trainer()->planActive())
        return QStringLiteral("stop");
    return home_.paused() ? QStringLiteral("play") : QStringLiteral("pause");
}

bool MiniWindow::playEnabled() const {
    return !home_.trainer()->transportBusy() && !home_.tabs()->tabChangeBusy();
}

bool MiniWindow::showStop() const {
    return home_.running() && home_.trainer()->planActive();
}

void MiniWindow::play() {
    home_.togglePlayback();
}

void MiniWindow::stop() {
    if (playEnabled() && home_.trainer()->planActive())
        home_.trainer()->stopPractice();
}

void MiniWindow::wheel(double scrollDeltaY) {
    // A scroll without vertical movement (sideways, or the start or end of a touchpad
    // gesture) is no turn of the wheel either way.
    if (scrollDeltaY == 0 || home_.trainer()->planActive())
        return;
    home_.transport()->setBpm(home_.bpm() + (scrollDeltaY < 0 ? 1 : -1));
}

} // namespace pv
