#pragma once

#include "platform/display_probe.h"

#include <QByteArray>
#include <functional>

namespace pv {

// Qt Quick on a software OpenGL (Mesa's llvmpipe and kin, as on a machine without a graphics
// card or under a virtual display) redraws the whole window on every frame, which costs more
// than a processor core while the dial animates; its own software renderer repaints only what
// changed. The dial then paints its glow itself instead of running the glow program.
//
// The choice is made from what the display says about its graphics, without creating an
// OpenGL context: a context would map Mesa and its compiler (some 50 MiB) into the program
// even when it never draws with them.
struct RendererChoice {
    bool software = false;
    // Why, for the start-up log.
    const char* reason = "";
};

// Reads one environment variable; tests hand in a table.
using EnvironmentReader = std::function<QByteArray(const char* name)>;

RendererChoice decideSceneRenderer(const DisplayGraphics& graphics,
                                   const EnvironmentReader& environment);

// Chooses Qt Quick's scene renderer before the first window exists. A renderer the user chose
// through QT_QUICK_BACKEND or QSG_RHI_BACKEND is left alone.
RendererChoice chooseSceneRenderer(const DisplayGraphics& graphics);

// Whether a scene graph that could not start its graphics API may be retried with the
// software renderer: once, and never against the user's own choice of the software one.
bool mayFallBackToSoftware(const EnvironmentReader& environment);

// Makes the environment of a restarted program choose the software renderer.
void requestSoftwareRendererForRestart();

} // namespace pv
