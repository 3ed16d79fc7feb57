#pragma once

#include <QString>
#include <QStringList>

namespace pv {

// The names of the toolkit's platform plugins installed where it looks for them: the plugin
// folder given with -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH (`pluginFolder`, may be
// empty) and the "platforms" folder of every library path. Lower case, sorted, each once.
QStringList installedPlatforms(const QString& pluginFolder);

// When `requested` ("nosuch", or a list such as "wayland;xcb:option=1", which the toolkit
// tries in order) names no installed platform plugin: a sentence naming those asked for and
// those installed, for one line to the user. Empty when one of them is installed.
//
// The toolkit ends the program with an abort and many lines when none of the names it is
// given can be loaded.
QString missingPlatform(const QString& requested, const QString& pluginFolder);

} // namespace pv
