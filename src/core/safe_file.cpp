#include "core/safe_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pv {

namespace {

FileRead unreadable(const QString& reason) {
    return {FileRead::Unreadable, {}, reason};
}

QString notRegular() {
    return QStringLiteral("not a regular file");
}

QString tooLong(qint64 maxBytes) {
    return QStringLiteral("longer than %1 bytes").arg(maxBytes);
}

FileWrite writeFailure(const QString& path, const QString& reason) {
    return {QStringLiteral("cannot write %1: %2").arg(path, reason)};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        // A link that leads nowhere, or only back to itself, holds nothing either.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            return {};
        return unreadable(qt_error_string(errno));
    }
    // Checked before opening: opening a pipe waits for a writer, and a device such as
    // /dev/zero never ends.
    if (!S_ISREG(info.st_mode))
        return unreadable(notRegular());
    if (info.st_size > maxBytes)
        return unreadable(tooLong(maxBytes));

    // Non-blocking in case a pipe was put in place after the check; fstat then refuses it.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return unreadable(qt_error_string(errno));
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return unreadable(notRegular());

    // The file may still grow while it is read; the cap holds regardless.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes)
                return unreadable(tooLong(maxBytes));
            bytes.resize(qsizetype(std::min<qint64>(total * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return unreadable(qt_error_string(errno));
        }
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(qsizetype(total));
    return {FileRead::Read, bytes, {}};
}

FileWrite writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // QSaveFile would replace a pipe or a directory entry of a device with a regular file, and
    // through a link it would create its temporary file beside the device.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return writeFailure(path, notRegular());

    // Unbuffered, because QSaveFile::commit() does not notice a buffered flush that fell short
    // (a full disk) and would replace the good file with a truncated one. Writing directly
    // makes a short write visible here, and the size check catches it regardless.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure(path, file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) // the temporary file is discarded with `file`
        return writeFailure(
            path,
            written < 0
                ? file.errorString()
                : QStringLiteral("only %1 of %2 bytes written").arg(written).arg(bytes.size()));
    if (file.size() != bytes.size())
        return writeFailure(path, QStringLiteral("the file holds %1 bytes instead of %2")
                                      .arg(file.size())
                                      .arg(bytes.size()));
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return {};
}

namespace {

// "<path>.<tag>-<yyyyMMdd-HHmmss>", or with "-2", "-3", ... the first such name that is free:
// an earlier file set aside in the same second must survive too.
QString freeAsideName(const QString& path, const QString& tag, const QDateTime& when) {
    const QString base = path + QLatin1Char('.') + tag + QLatin1Char('-') +
                         when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return target;
}

QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

QString moveAsideAsCorrupt(const QString& path, const QDateTime& when) {
    return moveAside(path, QStringLiteral("corrupt"), when);
}

QString moveAside(const QString& path, const QString& tag, const QDateTime& when) {
    const QString target = freeAsideName(path, tag, when);
    // rename(2) underneath: a symbolic link is moved itself, its target stays where it is.
    return QFile::rename(path, target) ? target : QString();
}

QString copyAside(const QString& path, const QByteArray& bytes, const QString& tag,
                  const QDateTime& when) {
    const QString target = freeAsideName(path, tag, when);
    return writeFileAtomically(target, bytes).ok() ? target : QString();
}

void SeenContent::saw(const QByteArray& bytes) {
    state_ = Content;
    digest_ = digestOf(bytes);
}

bool SeenContent::matches(const FileRead& now) const {
    switch (now.outcome) {
    case FileRead::Missing:
        return state_ == Missing;
    case FileRead::Read:
        return state_ == Content && digest_ == digestOf(now.bytes);
    case FileRead::Unreadable:
        break;
    }
    return false;
}

bool SeenContent::holds(const QByteArray& bytes) const {
    return state_ == Content && digest_ == digestOf(bytes);
}

} // namespace pv
