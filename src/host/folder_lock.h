#pragma once

#include <QString>

#ifndef Q_OS_UNIX
#include <QLockFile>
#endif

namespace zv::host {

// An exclusive lock on a file that the system lets go of when the process ends, however it
// ends, so a crashed copy never leaves a lock behind. The toolkit's own lock file forces its
// contents to the disk, which held the window back by about ten milliseconds on a busy disk.
// The file names the owner's process, in the toolkit's lock file format, for anyone looking.
//
// Only a plain file opened without following a link holds the lock. When something else has
// the lock's name (a folder, a link, a pipe), the lock is taken on `fallbackPath` instead: every
// copy meets the same obstacle and so goes to the same fallback, and two copies still cannot
// both run on one folder.
class FolderLock {
public:
    enum class Result { taken, heldElsewhere, unavailable };

    explicit FolderLock(const QString& path, const QString& fallbackPath = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result tryLock();

private:
#ifdef Q_OS_UNIX
    Result lockAt(const QString& path);

    QString path_;
    QString fallbackPath_;
    int fd_ = -1;
#else
    QLockFile lock_;
#endif
};

}  // namespace zv::host
