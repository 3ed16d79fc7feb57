/*
 * Decides from the display's graphics and the environment whether Qt Quick should use its software
 * scene renderer, and applies that choice. The checks run in a fixed order: the user's overrides
 * first, then Mesa's software switches, then what the platform reports. The restart helpers pair
 * with it: after requestSoftwareRendererForRestart() the new process finds QT_QUICK_BACKEND set,
 * so decideSceneRenderer reports the user's choice and mayFallBackToSoftware() answers false,
 * which stops a second fallback.
 */
#include "renderer_policy.h"

#include <QQuickWindow>

namespace pv {

namespace {

// Case and surrounding space are ignored: " Yes " and "1" count as set, while "", "0", "FALSE" and
// " no " do not.
bool isSet(const QByteArray& value) {
    const QByteArray v = value.trimmed().toLower();
    return !v.isEmpty() && v != "0" && v != "false" && v != "no";
}

} // namespace

RendererChoice decideSceneRenderer(const DisplayGraphics& graphics,
                                   const EnvironmentReader& environment) {
    using Platform = DisplayGraphics::Platform;
    // Any non-empty value wins before every other check, and the answer does not force software,
    // so Qt follows the user's setting.
    if (!environment("QT_QUICK_BACKEND").isEmpty() || !environment("QSG_RHI_BACKEND").isEmpty())
        return {false, "chosen by the user"};
    // Mesa's own switches for drawing in software.
    if (isSet(environment("LIBGL_ALWAYS_SOFTWARE")))
        return {true, "LIBGL_ALWAYS_SOFTWARE is set"};
    const QByteArray gallium = environment("GALLIUM_DRIVER").trimmed().toLower();
    if (gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swr")
        return {true, "GALLIUM_DRIVER names a software rasteriser"};
    switch (graphics.platform) {
    case Platform::X11:
        // Without an OpenGL integration Qt cannot start its OpenGL renderer at all.
        if (environment("QT_XCB_GL_INTEGRATION").trimmed().toLower() == "none")
            return {true, "QT_XCB_GL_INTEGRATION is none"};
        if (!graphics.glx)
            return {true, "the X server has no GLX"};
        if (graphics.vendorGlx)
            return {false, "the X server's GLX draws on the graphics card"};
        if (graphics.directRendering)
            return {false, "the X server lends its graphics card (DRI)"};
        return {true, "the X server lends no graphics card, so OpenGL would be Mesa's software "
                      "rasteriser"};
    case Platform::Wayland:
        if (graphics.directRendering)
            return {false, "the compositor takes buffers from the graphics card"};
        return {true, "the compositor takes no buffers from a graphics card"};
    case Platform::Other:
        break;
    }
    return {false, "left to Qt on this platform"};
}

RendererChoice chooseSceneRenderer(const DisplayGraphics& graphics) {
    const RendererChoice choice =
        decideSceneRenderer(graphics, [](const char* name) { return qgetenv(name); });
    if (choice.software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return choice;
}

bool mayFallBackToSoftware(const EnvironmentReader& environment) {
    return environment("QT_QUICK_BACKEND").trimmed().toLower() != "software";
}

void requestSoftwareRendererForRestart() {
    qputenv("QT_QUICK_BACKEND", "software");
    // A graphics API the user forced is the one that just failed.
    qunsetenv("QSG_RHI_BACKEND");
}

} // namespace pv
