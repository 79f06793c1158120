#include "host/folder_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace zv::host {

#ifdef Q_OS_UNIX

FolderLock::FolderLock(const QString& path, const QString& fallbackPath)
    : path_(path), fallbackPath_(fallbackPath) {}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // lets go of the lock; the file stays, unlocked
}

FolderLock::Result FolderLock::tryLock() {
    if (fd_ >= 0) return Result::taken;
    const Result result = lockAt(path_);
    if (result != Result::unavailable || fallbackPath_.isEmpty()) return result;
    return lockAt(fallbackPath_);
}

FolderLock::Result FolderLock::lockAt(const QString& where) {
    const QByteArray path = QFile::encodeName(where);
    // Non-blocking: opening a pipe by the lock's name must not wait for its other end.
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return Result::unavailable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result::unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::heldElsewhere : Result::unavailable;
    }
    fd_ = fd;
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                             QCoreApplication::applicationName().toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    // Only a note for people: the lock itself is the flock, so a short write changes nothing.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const auto written =
            ::write(fd_, owner.constData(), static_cast<size_t>(owner.size()));
    }
    return Result::taken;
}

#else

FolderLock::FolderLock(const QString& path, const QString&) : lock_(path) {
    // Only a dead owner makes the lock stale, never its age: a copy may run for weeks.
    lock_.setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Result FolderLock::tryLock() {
    if (lock_.tryLock(0)) return Result::taken;
    return lock_.error() == QLockFile::LockFailedError ? Result::heldElsewhere
                                                       : Result::unavailable;
}

#endif

}  // namespace zv::host
