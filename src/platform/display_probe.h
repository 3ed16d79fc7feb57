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
//
// When a display opens and `graphics` is given, it also receives what that display says about
// drawing with a graphics card, asked over the display's own protocol so that no OpenGL
// library is loaded into the program.
struct DisplayGraphics;
std::string displayProblem(int argc, char* argv[], DisplayGraphics* graphics = nullptr);

// Whether an X display name ("host:display.screen") is reached without a network: only then
// can the server hand the client its graphics card.
bool xDisplayIsLocal(const std::string& name);

// What a display tells about its graphics, read before the toolkit starts.
struct DisplayGraphics {
    enum class Platform { Other, X11, Wayland };
    Platform platform = Platform::Other;
    // X11: the server speaks GLX at all.
    bool glx = false;
    // X11: the server lends its graphics card to local clients (DRI3 or DRI2) and the
    // connection is local; Wayland: the compositor takes buffers drawn on a graphics card
    // (linux-dmabuf or wl_drm).
    bool directRendering = false;
    // X11: the server's GLX is the graphics card maker's own, which draws on the card
    // without DRI.
    bool vendorGlx = false;
};

} // namespace pv
