#pragma once

#include "core/async.h"
#include "core/scheduler.h"

#include <QObject>

namespace pv {

class HomePageState;
class TunerPageState;

// The home screen's two tabs, "Fixed Tempo" and "Tempo Trainer": the accepted current tab
// and whether a tab change is being carried out. The tab is never stored: the program
// always starts on the metronome.
class HomeTabs : public QObject {
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool tabChangeBusy READ tabChangeBusy NOTIFY tabChangeBusyChanged)
    Q_MOC_INCLUDE("tuner/tuner_page.h")
    // The tuner page's state while the page is open, else null.
    Q_PROPERTY(pv::TunerPageState* tunerPage READ tunerPage NOTIFY tunerPageChanged)

public:
    static constexpr int metronomeTab = 0;
    static constexpr int trainerTab = 1;

    explicit HomeTabs(HomePageState& home);

    int tabIndex() const { return tabIndex_; }
    bool tabChangeBusy() const { return tabChangeBusy_; }

    // Shows the given tab, but only while nothing plays: leaving a running metronome or
    // trainer needs the tab change's question first.
    Q_INVOKABLE void selectTab(int index);

    // The tuner chip: silences what plays (the metronome stops and counts in at its next
    // start; a playing trainer pauses), opens the tuner page and, once it has closed, stops
    // the tuner voice; a paused trainer then resumes with a count-in. Ignored while a tab
    // change, a pause or resume, or another opening is under way.
    Q_INVOKABLE void openTuner();
    Completion openTunerAsync();
    TunerPageState* tunerPage() const { return tunerPage_; }
    // Teardown: an open tuner page goes, with its tone.
    void closeTunerForGood();
    // Completes once the open tuner page's writes of its selection have landed (for a page
    // that is closing, once it has finished).
    Completion tunerWrites() const;

signals:
    void tabIndexChanged();
    void tabChangeBusyChanged();
    void tunerPageChanged();

private:
    Async openTunerSteps();
    void setTabChangeBusy(bool busy);

    HomePageState& home_;
    TunerPageState* tunerPage_ = nullptr;
    TunerPageState* closingPage_ = nullptr; // closed, deleted on the next turn
    TimerHandle pageDisposal_;
    // From the chip's tap until the page has closed and the tuner voice is stopped.
    bool tunerBusy_ = false;
    int tabIndex_ = metronomeTab;
    bool tabChangeBusy_ = false;
};

} // namespace pv
