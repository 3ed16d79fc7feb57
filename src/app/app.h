#pragma once

namespace pv {

// Starts Pulvano: prepares the window, shows the home screen and runs until the window
// closes. Returns the process exit status.
int runApp(int argc, char* argv[]);

} // namespace pv
