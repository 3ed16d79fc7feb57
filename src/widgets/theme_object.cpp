#include "widgets/theme_object.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace pv {

namespace {

// What the scene graph really draws with. The API the application asks for is only a
// request: on a platform without OpenGL (a headless or remote display) Qt Quick falls back
// to its software renderer by itself. A window's renderer interface answers for the
// adaptation in use even before anything is shown, so a hidden one is asked once. Setting up
// the render loop is the expensive part of a first window, and the real window reuses it.
bool sceneIsSoftware() {
    QQuickWindow probe;
    return !QSGRendererInterface::isApiRhiBased(probe.rendererInterface()->graphicsApi());
}

} // namespace

// The application settles the renderer before it loads any QML, and the singleton is made
// with the first view that reads it, so the answer holds for the program's whole life.
ThemeObject::ThemeObject(QObject* parent) : QObject(parent), softwareScene_(sceneIsSoftware()) {}

} // namespace pv
