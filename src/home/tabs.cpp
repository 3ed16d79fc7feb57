#include "tabs.h"

#include "home_page_state.h"

namespace pv {

HomeTabs::HomeTabs(HomePageState& home) : QObject(&home) {}

} // namespace pv
