#pragma once

#include <QObject>

namespace pv {

class HomePageState;

// The home screen's two tabs, "Fixed Tempo" and "Tempo Trainer": the accepted current tab
// and whether a tab change is being carried out. The tab is never stored: the program
// always starts on the metronome.
class HomeTabs : public QObject {
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool tabChangeBusy READ tabChangeBusy NOTIFY tabChangeBusyChanged)

public:
    static constexpr int metronomeTab = 0;
    static constexpr int trainerTab = 1;

    explicit HomeTabs(HomePageState& home);

    int tabIndex() const { return tabIndex_; }
    bool tabChangeBusy() const { return tabChangeBusy_; }

    // Shows the given tab, but only while nothing plays: leaving a running metronome or
    // trainer needs the tab change's question first.
    Q_INVOKABLE void selectTab(int index);

signals:
    void tabIndexChanged();
    void tabChangeBusyChanged();

private:
    HomePageState& home_;
    int tabIndex_ = metronomeTab;
    bool tabChangeBusy_ = false;
};

} // namespace pv
