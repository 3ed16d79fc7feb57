#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pv {

// Reading and replacing the program's own data files, which sit in the user's folders where
// anything may have been put in their place: a link to a device, a named pipe, a directory,
// a huge file. None of these may hang or exhaust the program, and a failed write must never
// leave a shorter file where a good one was.

struct FileRead {
    enum Outcome {
        Missing,    // nothing there, or a symbolic link leading nowhere: nothing to lose
        Read,       // `bytes` hold the whole file
        Unreadable, // something is there but was not read; `reason` says why
    };
    Outcome outcome = Missing;
    QByteArray bytes;
    QString reason;
};

// Reads a whole regular file (a symbolic link to one is followed) of at most `maxBytes`.
// Anything else at the path (a device, a pipe, a socket, a directory) and any longer file
// is not read at all and reported as unreadable; the file type is checked before opening,
// so opening never waits for the writer of a pipe.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

struct FileWrite {
    QString error; // empty when the file was replaced

    bool ok() const { return error.isEmpty(); }
};

// Replaces the file at `path` with exactly `bytes` through a temporary file renamed into
// place (QSaveFile; a symbolic link is kept and its target replaced). The previous file stays
// as it was unless every byte reached the temporary file; a path that holds something other
// than a regular file is not replaced. The folder must exist.
[[nodiscard]] FileWrite writeFileAtomically(const QString& path, const QByteArray& bytes);

// Renames whatever is at `path` (a symbolic link itself, not its target) to
// "<path>.corrupt-<yyyyMMdd-HHmmss>" of `when`, adding "-2", "-3", ... when an earlier one of
// the same second is there. Returns the new path, or an empty text if it could not be moved.
QString moveAsideAsCorrupt(const QString& path, const QDateTime& when);

} // namespace pv
