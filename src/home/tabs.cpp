#include "tabs.h"

#include "home_page_state.h"

namespace pv {

HomeTabs::HomeTabs(HomePageState& home) : QObject(&home), home_(home) {}

void HomeTabs::selectTab(int index) {
    if (index < metronomeTab || index > trainerTab || index == tabIndex_ || tabChangeBusy_ ||
        home_.running())
        return;
    tabIndex_ = index;
    emit tabIndexChanged();
}

} // namespace pv
