#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

namespace pv::test {

// Things that may stand where a data file is expected, none of which may be read whole.
enum class OddEntry { linkToDevZero, namedPipe, directory, fileOverCap };

// Puts `entry` at `path`; `cap` is the size a file just over the cap exceeds.
inline void makeOddEntry(OddEntry entry, const QString& path, qint64 cap) {
    switch (entry) {
    case OddEntry::linkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        return;
    case OddEntry::namedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    case OddEntry::directory:
        QVERIFY(QDir().mkpath(path));
        return;
    case OddEntry::fileOverCap: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(cap + 1)); // sparse: costs no disk space
        return;
    }
    }
}

// Whether `path` is still the very entry makeOddEntry() put there, not followed or replaced.
inline bool isOddEntry(OddEntry entry, const QString& path, qint64 cap) {
    const QFileInfo info(path);
    switch (entry) {
    case OddEntry::linkToDevZero:
        return info.isSymLink() && info.symLinkTarget() == QStringLiteral("/dev/zero");
    case OddEntry::namedPipe: {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
               S_ISFIFO(status.st_mode);
    }
    case OddEntry::directory:
        return !info.isSymLink() && info.isDir();
    case OddEntry::fileOverCap:
        return !info.isSymLink() && info.isFile() && info.size() == cap + 1;
    }
    return false;
}

} // namespace pv::test

Q_DECLARE_METATYPE(pv::test::OddEntry)
