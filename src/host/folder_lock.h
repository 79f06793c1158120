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
class FolderLock {
public:
    enum class Result { taken, heldElsewhere, unavailable };

    explicit FolderLock(const QString& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result tryLock();

private:
#ifdef Q_OS_UNIX
    QString path_;
    int fd_ = -1;
#else
    QLockFile lock_;
#endif
};

}  // namespace zv::host
