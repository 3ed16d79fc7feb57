#include "options_drawer.h"

#include "edit_transactions.h"
#include "home_page_state.h"

namespace pv {

OptionsDrawerState::OptionsDrawerState(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home_, &HomePageState::settingsChanged, this, &OptionsDrawerState::switchesChanged);
    connect(&home_, &HomePageState::playModeChanged, this, &OptionsDrawerState::lockedChanged);
}

bool OptionsDrawerState::flashEnabled() const {
    return home_.settings().flashEnabled;
}
bool OptionsDrawerState::flashAccentOnly() const {
    return home_.settings().flashAccentOnly;
}
bool OptionsDrawerState::countInEnabled() const {
    return home_.settings().countInEnabled;
}
bool OptionsDrawerState::practiceEndSustain() const {
    return home_.settings().practiceEndSustain;
}
bool OptionsDrawerState::locked() const {
    return home_.settingsLocked();
}

// None of the switches changes the sound of a measure, so nothing is re-rendered.
void OptionsDrawerState::setFlashEnabled(bool on) {
    home_.updateSetting([on](HomeSettings& s) { s.flashEnabled = on; });
}

void OptionsDrawerState::setFlashAccentOnly(bool on) {
    if (!flashEnabled())
        return;
    home_.updateSetting([on](HomeSettings& s) { s.flashAccentOnly = on; });
}

void OptionsDrawerState::setCountInEnabled(bool on) {
    home_.updateSetting([on](HomeSettings& s) { s.countInEnabled = on; });
}

void OptionsDrawerState::setPracticeEndSustain(bool on) {
    home_.updateSetting([on](HomeSettings& s) { s.practiceEndSustain = on; });
}

void OptionsDrawerState::resetToDefaults() {
    home_.resetToDefaults();
}

void OptionsDrawerState::opened() {
    // A capture still held belongs to an opening whose close has not been seen: keeping it
    // lets Esc go back to where the user started.
    if (!home_.edits()->hasSnapshot(editKey))
        home_.edits()->beginEdit(editKey);
}

void OptionsDrawerState::closed() {
    if (cancelling_)
        return;
    home_.edits()->keepEdit(editKey);
}

Completion OptionsDrawerState::cancelAsync() {
    return cancelSteps();
}

Async OptionsDrawerState::cancelSteps() {
    if (cancelling_)
        co_return;
    const auto alive = life_.current();
    setCancelling(true);
    // The restore logs what it could not write and goes on, so it always ends here.
    const Completion restored = home_.edits()->cancelTransaction(editKey);
    co_await restored;
    if (!alive.ownerAlive())
        co_return;
    // A drawer opened again meanwhile holds a capture of its own and stays open.
    if (!home_.disposed() && !home_.edits()->hasSnapshot(editKey))
        emit closeRequested();
    setCancelling(false);
}

void OptionsDrawerState::setCancelling(bool on) {
    if (cancelling_ == on)
        return;
    cancelling_ = on;
    emit cancellingChanged();
}

} // namespace pv
