#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

// What an install must put in place, relative to the prefix, and nothing else: the program,
// its launcher entry, its metadata and the icon as SVG and in the sizes desktops look up.
inline QStringList expectedInstall() {
    const QString id = QStringLiteral(PULVANO_APP_ID);
    QStringList files{QStringLiteral("bin/pulvano"), "share/applications/" + id + ".desktop",
                      "share/metainfo/" + id + ".metainfo.xml",
                      "share/icons/hicolor/scalable/apps/" + id + ".svg"};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    files.sort();
    return files;
}

// Every file (not folder) under `root`, relative to it, sorted.
inline QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}
