#pragma once

#include <string>

namespace pv {

// Tries, before any window exists, to open the display the toolkit is about to use: the
// platform named by `-platform` or QT_QPA_PLATFORM, or else Wayland (when the session is one)
// and X11, the way Qt picks them. Returns an empty string when one of them opens, or one line
// for the user saying which display was missing or could not be opened.
//
// Without this check a missing or stale display ends the program in the toolkit with an abort
// and several lines about platform plugins that tell a musician nothing.
std::string displayProblem(int argc, char* argv[]);

} // namespace pv
