/*
 * Finds which of the toolkit's platform plugins are installed, by reading each plugin file's
 * metadata without loading it, and turns a requested platform list that names none of them into a
 * sentence for the user. missingPlatform splits the request as the toolkit does and lists the
 * installed plugins only when at least one name remains.
 */
#include "platform_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace pv {

namespace {

// The interface every platform plugin declares, up to its version.
const QString platformInterface =
    QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

} // namespace

QStringList installedPlatforms(const QString& pluginFolder) {
    QStringList folders;
    if (!pluginFolder.isEmpty())
        folders << pluginFolder;
    for (const QString& libraryPath : QCoreApplication::libraryPaths())
        folders << libraryPath + QStringLiteral("/platforms");
    QStringList names;
    for (const QString& folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            // Files whose suffix is not a shared library's on this platform are skipped before any
            // metadata is read.
            if (!QLibrary::isLibrary(file))
                continue;
            // Reads the plugin's description from the file without loading it.
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            // A prefix match lets any version suffix of the interface name through.
            if (!meta.value(QStringLiteral("IID")).toString().startsWith(platformInterface))
                continue;
            const QJsonArray keys = meta.value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            // One plugin may declare several keys; each becomes a platform name, lower-cased so
            // that matching ignores case.
            for (const QJsonValue& key : keys)
                names << key.toString().toLower();
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

QString missingPlatform(const QString& requested, const QString& pluginFolder) {
    QStringList asked;
    // "wayland;xcb:option=1" gives "wayland" and "xcb"; empty entries and entries that start with
    // ':' give no name.
    for (const QString& entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).toLower();
        if (!name.isEmpty())
            asked << name;
    }
    // A request with no names leaves the choice to the toolkit, so nothing is reported missing.
    if (asked.isEmpty())
        return {};
    const QStringList installed = installedPlatforms(pluginFolder);
    for (const QString& name : std::as_const(asked))
        if (installed.contains(name))
            return {};
    // Two names become "wayland", "xcb", each quoted and separated by a comma.
    const QString names =
        QLatin1Char('"') + asked.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    const QString what =
        asked.size() == 1
            ? QStringLiteral("the platform plugin %1 is not installed").arg(names)
            : QStringLiteral("none of the platform plugins %1 is installed").arg(names);
    // With no plugin found in any folder, the sentence says that none at all is installed.
    if (installed.isEmpty())
        return what + QStringLiteral(", nor is any other");
    return what + QStringLiteral("; these are: ") + installed.join(QStringLiteral(", "));
}

} // namespace pv
