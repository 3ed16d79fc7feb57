#pragma once

#include <optional>

namespace pv {

// Answers the command lines that need no window: --help and --version print one line and give
// 0, anything the program does not know prints one line and gives 2, and so does a -platform
// that names no installed platform plugin. Returns the exit status then, or nothing when the
// app should start; Qt's own options (-platform, -session, ...) are left in argv for the
// toolkit.
std::optional<int> answerCommandLine(int argc, char* argv[]);

} // namespace pv
