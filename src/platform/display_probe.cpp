/*
 * Checks, before the toolkit starts, whether the display it will use can be opened, and collects
 * what that display says about drawing on a graphics card. displayProblem works out the platform
 * list as Qt would (command line, then QT_QPA_PLATFORM, then the session default) and tries each
 * entry in order: an X11 entry through an xcb connection, a Wayland one through libwayland. The
 * first that opens ends the search and, when graphics is given, fills it through readXGraphics or
 * readWaylandGraphics. The displays that fail are collected into one sentence for the user.
 */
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
    // An option is read only when an argument follows it; one given as the last argument has no
    // value and is ignored.
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        // "--platform" is shortened to "-platform", so both spellings compare equal to option.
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
    // The loop runs once more with start at list.size(), so the entry after the last ';' is taken;
    // "a;" gives {"a"}, and the empty entry is dropped.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string entry = list.substr(start, end - start);
        // Options after ':' are cut off: "wayland:option=1" becomes "wayland".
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

bool xExtensionPresent(xcb_connection_t* connection, xcb_query_extension_cookie_t cookie) {
    // A failed query gives a null reply, read as absent; xcb allocates replies with malloc, so
    // free releases them.
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

} // namespace

// DRI hands the client a file of the graphics card; over a network connection there is none
// to hand, and Mesa then draws in software.
bool xDisplayIsLocal(const std::string& name) {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // An empty name is passed as null, so xcb reads DISPLAY itself; a name it cannot parse counts
    // as not local.
    if (!xcb_parse_display(name.empty() ? nullptr : name.c_str(), &host, &display, &screen))
        return false;
    // ":0" has an empty host and "unix:0" names the local socket; any other host counts as reached
    // over the network.
    const bool local = !host || host[0] == '\0' || std::string_view(host) == "unix";
    std::free(host);
    return local;
}

namespace {

void readXGraphics(xcb_connection_t* connection, const std::string& name,
                   DisplayGraphics& graphics) {
    auto ask = [connection](std::string_view extension) {
        return xcb_query_extension(connection, uint16_t(extension.size()), extension.data());
    };
    // All four questions go out before the first answer is awaited: one round trip.
    const auto glx = ask("GLX");
    const auto dri3 = ask("DRI3");
    const auto dri2 = ask("DRI2");
    const auto vendor = ask("NV-GLX");
    graphics.platform = DisplayGraphics::Platform::X11;
    graphics.glx = xExtensionPresent(connection, glx);
    // Bitwise | rather than || so the DRI2 reply is collected even when DRI3 is present.
    const bool dri = xExtensionPresent(connection, dri3) | xExtensionPresent(connection, dri2);
    // The extensions alone are not enough: over a network connection there is no card file to
    // receive.
    graphics.directRendering = dri && xDisplayIsLocal(name);
    graphics.vendorGlx = xExtensionPresent(connection, vendor);
}

bool xDisplayOpens(const std::string& name, DisplayGraphics* graphics) {
    // xcb_connect returns a connection object even on failure, so the error is read from it and it
    // is disconnected in both cases.
    xcb_connection_t* connection = xcb_connect(name.empty() ? nullptr : name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    if (opened && graphics)
        readXGraphics(connection, name, *graphics);
    xcb_disconnect(connection);
    return opened;
}

// Called for each global the compositor announces during the roundtrip. The flag is only ever set
// to true, so when neither interface appears the caller's false stands.
void noteWaylandGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    const std::string_view name = interface;
    if (name == "zwp_linux_dmabuf_v1" || name == "wl_drm")
        static_cast<DisplayGraphics*>(data)->directRendering = true;
}

void forgetWaylandGlobal(void*, wl_registry*, uint32_t) {}

void readWaylandGraphics(wl_display* display, DisplayGraphics& graphics) {
    graphics.platform = DisplayGraphics::Platform::Wayland;
    static const wl_registry_listener listener{noteWaylandGlobal, forgetWaylandGlobal};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &graphics);
    // Blocks until the compositor has answered, by which time every global has reached
    // noteWaylandGlobal; the registry is destroyed before the display it belongs to.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
}

void quietWaylandLog(const char*, va_list) {}

void stderrWaylandLog(const char* format, va_list args) {
    std::vfprintf(stderr, format, args);
}

bool waylandDisplayOpens(DisplayGraphics* graphics) {
    // libwayland reports a failed connect on stderr itself; the caller's one line says it better.
    wl_log_set_handler_client(quietWaylandLog);
    // Null lets libwayland choose the socket from WAYLAND_DISPLAY, or wayland-0 when unset, which
    // is the name the failure message falls back to.
    wl_display* display = wl_display_connect(nullptr);
    // The normal handler is restored whether or not the connect worked, so later libwayland
    // messages still reach stderr.
    wl_log_set_handler_client(stderrWaylandLog);
    if (!display)
        return false;
    if (graphics)
        readWaylandGraphics(display, *graphics);
    wl_display_disconnect(display);
    return true;
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

} // namespace

std::string displayProblem(int argc, char* argv[], DisplayGraphics* graphics) {
    // The command line wins over QT_QPA_PLATFORM; an empty -platform value falls through to the
    // variable.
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
            // An X entry without a display name is skipped rather than counted as failed, so the
            // message can say the variable is not set.
            if (xDisplay.empty())
                continue;
            if (xDisplayOpens(xDisplay, graphics))
                return {};
            failed.push_back("the X display " + quoted(xDisplay));
        } else if (platform.starts_with("wayland")) {
            if (waylandDisplayOpens(graphics))
                return {};
            failed.push_back("the Wayland display " +
                             quoted(waylandDisplay.empty() ? "wayland-0" : waylandDisplay));
        } else {
            // offscreen, vnc, eglfs and the like need no desktop session.
            return {};
        }
    }

    const std::string start = "Pulvano needs a graphical desktop, but ";
    // Nothing was tried: every entry was X11 without a display name, or the list was empty.
    if (failed.empty()) {
        // A list of just xcb with WAYLAND_DISPLAY set, as from "-platform xcb" in a Wayland
        // session, blames DISPLAY alone.
        if (platforms == std::vector<std::string>{"xcb"} && !waylandDisplay.empty())
            return start + "no X display was found (DISPLAY is not set).";
        return start + "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).";
    }
    if (failed.size() == 1)
        return start + failed.front() + " cannot be opened.";
    // Two failures read: neither the X display ":1" nor the Wayland display "wayland-0" can be
    // opened.
    std::string which = "neither " + failed.front();
    for (std::size_t i = 1; i < failed.size(); ++i)
        which += " nor " + failed[i];
    return start + which + " can be opened.";
}

} // namespace pv
