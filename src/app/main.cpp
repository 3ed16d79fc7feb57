/*
 * Handles --help, --version and bad arguments first; otherwise runs the app.
 */
#include "app.h"
#include "command_line.h"

int main(int argc, char* argv[]) {
    if (const auto status = pv::answerCommandLine(argc, argv))
        return *status;
    return pv::runApp(argc, argv);
}
