#pragma once

#include "core/async.h"
#include "core/scheduler.h"

#include <QObject>

namespace pv {

class HomePageState;
class TunerPageState;

// The tuner page over the home screen: the chip opens it, silencing what plays first (the
// metronome stops and counts in at its next start; a playing trainer pauses), and once the
// page has closed the tuner voice stops and a paused trainer resumes with a count-in.
class TunerHost : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("tuner/tuner_page.h")
    // The tuner page's state while the page is open, else null.
    Q_PROPERTY(pv::TunerPageState* page READ page NOTIFY pageChanged)

public:
    explicit TunerHost(HomePageState& home);

    // The tuner chip. Ignored while the transport is locked or another opening is under way.
    Q_INVOKABLE void open();
    Completion openAsync();
    TunerPageState* page() const { return page_; }
    // From the chip's tap until the page has closed and the tuner voice is stopped.
    bool busy() const { return busy_; }
    // Teardown: an open tuner page goes, with its tone.
    void closeForGood();
    // Completes once the open page's writes of its selection have landed (for a page that
    // is closing, once it has finished).
    Completion writes() const;

signals:
    void pageChanged();

private:
    Async openSteps();

    HomePageState& home_;
    TunerPageState* page_ = nullptr;
    TunerPageState* closingPage_ = nullptr; // closed, deleted on the next turn
    TimerHandle pageDisposal_;
    bool busy_ = false;
};

} // namespace pv
