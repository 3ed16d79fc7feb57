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
// The same with another word than "corrupt": "<path>.<tag>-<yyyyMMdd-HHmmss>".
QString moveAside(const QString& path, const QString& tag, const QDateTime& when);
// Writes `bytes` (what was read from `path`) to a new file "<path>.<tag>-<yyyyMMdd-HHmmss>"
// beside it, named as moveAside() names it, and leaves `path` where it is: the file stays in
// place until its replacement is written whole. Returns the copy's path, or an empty text.
QString copyAside(const QString& path, const QByteArray& bytes, const QString& tag,
                  const QDateTime& when);

// What a data file held when the program last read or wrote it, so that a change someone
// else made in between (a restored backup, a synced folder, a hand edit, a file made readable
// again) is noticed before the program writes over it. It keeps a digest of the contents,
// not the contents.
class SeenContent {
public:
    // Nothing is known about the file: whatever is there was never read.
    void forget() { state_ = Unknown; }
    void sawMissing() { state_ = Missing; }
    void saw(const QByteArray& bytes);

    bool known() const { return state_ != Unknown; }
    // Whether the file was read or written as a file (not only seen missing).
    bool sawContent() const { return state_ == Content; }
    // Whether `now` (the file as it was just read) is what was seen last: the same bytes, or
    // missing both times. Anything unreadable now, or anything when nothing is known, is new.
    bool matches(const FileRead& now) const;
    // Whether the file was last seen holding exactly `bytes`.
    bool holds(const QByteArray& bytes) const;

private:
    enum { Unknown, Missing, Content } state_ = Unknown;
    QByteArray digest_;
};

} // namespace pv
