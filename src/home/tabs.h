#pragma once

#include "core/async.h"
#include "core/scheduler.h"

#include <QObject>

namespace pv {

class HomePageState;

// The home screen's two tabs, "Fixed Tempo" and "Tempo Trainer": the accepted current tab
// and the page shown. A tab change under way is the root's tabChangeBusy. The tab is never
// stored: the program always starts on the metronome.
class HomeTabs : public QObject {
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    // The page the tab pages show or are animating to; it differs from tabIndex while a
    // swipe waits for its answer.
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)

public:
    static constexpr int metronomeTab = 0;
    static constexpr int trainerTab = 1;

    explicit HomeTabs(HomePageState& home);

    int tabIndex() const { return tabIndex_; }
    int pageIndex() const { return pageIndex_; }

    // A tap on a tab label. Nothing plays: switch. The metronome plays: stop it, then
    // switch. A trainer session: pause it and ask; ending switches, staying resumes with a
    // count-in measure.
    Q_INVOKABLE void requestTabChange(int index);
    Completion requestTabChangeAsync(int index);

    // One horizontal drag of the tab pages by the user, told by the view: its start, every
    // move (position in pages, 0 = first tab) and its end once the view has settled. A
    // trainer session pauses as soon as the page has moved by swipePauseDistance; at the end
    // the swipe is undone, confirmed or simply taken, as with a tap.
    Q_INVOKABLE void swipeStarted();
    Q_INVOKABLE void swipeMoved(double position);
    Q_INVOKABLE void swipeEnded(double position);
    // Completes when the handling of the last swipe end has finished (tests).
    Completion swipeHandled() const { return swipeHandled_; }
    bool swipeTracked() const { return swipeStartTab_ >= 0; }

    static constexpr double swipePauseDistance = 0.03;
    // The tab a page position settles on: the nearest one, halves away from the first tab.
    static int tabAtPosition(double position);

signals:
    void tabIndexChanged();
    void pageIndexChanged();

private:
    Async tabChangeSteps(int index);
    Async swipeEndSteps(int startTab, Completion pauseOp, int target, bool withPlan);
    Async stopMetronomeAndSwitch(int index);
    // Asks "End tempo training?" of a paused session: ending switches to `index`, staying
    // shows `stayOn` and resumes with a count-in.
    Async askThenEndOrStay(int index, int stayOn);
    void ensureSwipePaused();
    // Asks "End tempo training?"; true when the user chose to end it.
    Future<QVariant> askEndTraining();
    void acceptTab(int index);
    void showPage(int index);

    HomePageState& home_;
    int tabIndex_ = metronomeTab;
    int pageIndex_ = metronomeTab;

    // The swipe being tracked (start tab -1: none).
    int swipeStartTab_ = -1;
    bool swipeWhileRunning_ = false;
    bool swipeWithPlan_ = false;
    bool swipePausedTrainer_ = false;
    Completion swipePauseOp_;
    Completion swipeHandled_ = Completion::completed();
};

} // namespace pv
