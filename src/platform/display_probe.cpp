#include "display_probe.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace pv {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt takes both "-platform" and "--platform"; the last one given wins.
std::string argumentValue(int argc, char* argv[], std::string_view option) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg == option)
            value = argv[++i];
    }
    return value;
}

// "xcb;wayland:option=1" -> {"xcb", "wayland"}: Qt tries the names in order and keeps the
// first one that starts.
std::vector<std::string> platformNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string entry = list.substr(start, end - start);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty())
            names.push_back(entry);
        start = end + 1;
    }
    return names;
}

// Qt 6.4 on Linux: Wayland first when the session says so, X11 as the fallback.
std::vector<std::string> defaultPlatformNames() {
    if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland")
        return {"wayland", "xcb"};
    return {"xcb"};
}

bool xDisplayOpens(const std::string& name) {
    xcb_connection_t* connection = xcb_connect(name.empty() ? nullptr : name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

void quietWaylandLog(const char*, va_list) {}

void stderrWaylandLog(const char* format, va_list args) {
    std::vfprintf(stderr, format, args);
}

bool waylandDisplayOpens() {
    // libwayland reports a failed connect on stderr itself; the caller's one line says it better.
    wl_log_set_handler_client(quietWaylandLog);
    wl_display* display = wl_display_connect(nullptr);
    wl_log_set_handler_client(stderrWaylandLog);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

} // namespace

std::string displayProblem(int argc, char* argv[]) {
    std::string requested = argumentValue(argc, argv, "-platform");
    if (requested.empty())
        requested = environment("QT_QPA_PLATFORM");
    const std::vector<std::string> platforms =
        requested.empty() ? defaultPlatformNames() : platformNames(requested);

    // The X11 plugin reads its display from "-display" before DISPLAY.
    std::string xDisplay = argumentValue(argc, argv, "-display");
    if (xDisplay.empty())
        xDisplay = environment("DISPLAY");
    const std::string waylandDisplay = environment("WAYLAND_DISPLAY");

    std::vector<std::string> failed;
    for (const std::string& platform : platforms) {
        if (platform == "xcb") {
            if (xDisplay.empty())
                continue;
            if (xDisplayOpens(xDisplay))
                return {};
            failed.push_back("the X display " + quoted(xDisplay));
        } else if (platform.starts_with("wayland")) {
            if (waylandDisplayOpens())
                return {};
            failed.push_back("the Wayland display " +
                             quoted(waylandDisplay.empty() ? "wayland-0" : waylandDisplay));
        } else {
            // offscreen, vnc, eglfs and the like need no desktop session.
            return {};
        }
    }

    const std::string start = "Pulvano needs a graphical desktop, but ";
    if (failed.empty()) {
        if (platforms == std::vector<std::string>{"xcb"} && !waylandDisplay.empty())
            return start + "no X display was found (DISPLAY is not set).";
        return start + "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).";
    }
    if (failed.size() == 1)
        return start + failed.front() + " cannot be opened.";
    std::string which = "neither " + failed.front();
    for (std::size_t i = 1; i < failed.size(); ++i)
        which += " nor " + failed[i];
    return start + which + " can be opened.";
}

} // namespace pv
