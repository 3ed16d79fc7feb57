/*
 * Checks every argument before any window exists and decides whether the program should stop with
 * a status. answerCommandLine walks argv once. It records --help, --version and the values of
 * -platform and -platformpluginpath, and skips the toolkit's known options and their values. It
 * refuses the first unknown argument with status 2. Only after the whole line is accepted do help,
 * then version, then the platform check decide the result, so an unknown argument wins over
 * --help.
 */
#include "command_line.h"

#include "platform/platform_plugins.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace pv {

namespace {

// The toolkit's documented options. A session manager restores the app with "-session <id>",
// and developers reach for "-platform", so these must not be refused.
constexpr std::array<std::string_view, 14> qtOptionsWithValue{"-platform",
                                                              "-platformpluginpath",
                                                              "-platformtheme",
                                                              "-plugin",
                                                              "-qwindowgeometry",
                                                              "-qwindowtitle",
                                                              "-qwindowicon",
                                                              "-session",
                                                              "-display",
                                                              "-geometry",
                                                              "-title",
                                                              "-icon",
                                                              "-name",
                                                              "-style"};
// Toolkit options that take no value; they are skipped without consuming the next argument.
constexpr std::array<std::string_view, 3> qtFlags{"-reverse", "-nograb", "-dograb"};

// A linear search, since the lists hold at most 14 names; N lets one function serve both arrays.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names)
        if (known == name)
            return true;
    return false;
}

// Prints one line on stderr and gives 2, the status for a command line the program does not
// accept.
int refuse(const std::string& problem) {
    std::fprintf(stderr, "pulvano: %s (pulvano --help lists the options)\n", problem.c_str());
    return 2;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    bool help = false;
    bool version = false;
    std::string platform;
    std::string pluginFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        // Qt accepts its options with one dash or two.
        const std::string_view qtName = arg.starts_with("--") ? arg.substr(1) : arg;
        if (contains(qtOptionsWithValue, qtName)) {
            // A value-taking option as the last argument has nothing to skip; for example, argc 2
            // with argv[1] "-session" is refused here.
            if (i + 1 == argc)
                return refuse("option " + std::string(arg) + " needs a value");
            // The last one given wins, as in the toolkit.
            if (qtName == "-platform")
                platform = argv[i + 1];
            else if (qtName == "-platformpluginpath")
                pluginFolder = argv[i + 1];
            // Skips the value as well, so "-title --foo" takes "--foo" as the title rather than as
            // an unknown argument.
            ++i;
            continue;
        }
        // The debugger option carries its value after "=" in the same argument, so only its prefix
        // is matched.
        if (contains(qtFlags, qtName) || qtName.starts_with("-qmljsdebugger="))
            continue;
        return refuse("unknown argument \"" + std::string(arg) + "\"");
    }
    // Help outranks version: with both given, only the usage line is printed.
    if (help) {
        std::printf("Usage: pulvano [--help] [--version] [Qt options such as -platform NAME] "
                    "- starts the Pulvano metronome and practice companion\n");
        return 0;
    }
    if (version) {
        std::printf("Pulvano %s\n", PULVANO_VERSION);
        return 0;
    }
    if (!platform.empty()) {
        // Without -platformpluginpath on the line, the plugin folder comes from the same
        // environment variable the toolkit would read.
        if (pluginFolder.empty())
            pluginFolder = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH").toStdString();
        const QString missing = missingPlatform(QString::fromLocal8Bit(platform.c_str()),
                                                QString::fromLocal8Bit(pluginFolder.c_str()));
        // A non-empty answer from missingPlatform describes the problem and becomes the refusal
        // message.
        if (!missing.isEmpty())
            return refuse("-platform: " + missing.toLocal8Bit().toStdString());
    }
    // No output and no status, so main goes on to runApp with argv untouched.
    return std::nullopt;
}

} // namespace pv
