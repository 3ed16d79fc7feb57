#pragma once

namespace pv {

// Chooses Qt Quick's scene renderer before the first window exists.
//
// Qt Quick on a software OpenGL (Mesa's llvmpipe and kin, as on a machine without a
// graphics card or under a virtual display) redraws the whole window on every frame, which
// costs more than a processor core while the dial animates; its own software renderer
// repaints only what changed. The dial then paints its glow itself instead of running the
// glow program. A renderer the user chose through QT_QUICK_BACKEND or QSG_RHI_BACKEND is
// left alone.
void chooseSceneRenderer();

// Whether the OpenGL drawn by this process would be a software rasteriser.
bool openGlIsSoftware();

} // namespace pv
