#include "mini_window.h"

#include "home_page_state.h"
#include "transport.h"

namespace pv {

MiniWindow::MiniWindow(HomePageState& home, QObject* parent) : QObject(parent), home_(home) {
    connect(&home_, &HomePageState::playModeChanged, this, &MiniWindow::changed);
    connect(&home_, &HomePageState::transportLockedChanged, this, &MiniWindow::changed);
}

QString MiniWindow::playIcon() const {
    switch (home_.playMode()) {
    case HomePageState::PlayMode::metronome:
        return QStringLiteral("stop");
    case HomePageState::PlayMode::training:
        return QStringLiteral("pause");
    case HomePageState::PlayMode::stopped:
    case HomePageState::PlayMode::trainingPaused:
        break;
    }
    return QStringLiteral("play");
}

bool MiniWindow::playEnabled() const {
    return !home_.transportLocked();
}

bool MiniWindow::showStop() const {
    return home_.training();
}

void MiniWindow::play() {
    home_.togglePlayback();
}

void MiniWindow::stop() {
    if (playEnabled() && home_.training())
        home_.stopAllPlayback();
}

void MiniWindow::wheel(double scrollDeltaY) {
    // A scroll without vertical movement (sideways, or the start or end of a touchpad
    // gesture) is no turn of the wheel either way.
    if (scrollDeltaY == 0 || home_.settingsLocked())
        return;
    home_.transport()->setBpm(home_.bpm() + (scrollDeltaY < 0 ? 1 : -1));
}

} // namespace pv
