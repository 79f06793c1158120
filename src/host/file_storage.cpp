#include "host/file_storage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#endif

namespace zv::host {
namespace {

QString keyName(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

#ifdef Q_OS_UNIX
// Every byte, or false. A short write is retried; an error (ENOSPC, EFBIG, EIO) is a failure.
bool writeAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolderOf(const QByteArray& path) {
    // Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
    const QByteArray folder = QFileInfo(QString::fromLocal8Bit(path)).absolutePath().toLocal8Bit();
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

}  // namespace

bool replaceFileAtomically(const QString& path, std::string_view bytes) {
#ifdef Q_OS_UNIX
    // A write beyond the file size limit must fail with EFBIG, not end the process.
    static const bool ignoreSizeSignal = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    (void)ignoreSizeSignal;
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    // The document keeps the permissions it had; a new one is readable by its owner only.
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;  // close can report a write the disk refused late
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    syncFolderOf(target);
    return true;
#else
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
#endif
}

FileStorage::FileStorage(QString folder) : folder_(std::move(folder)) {}

QString FileStorage::pathFor(std::string_view key) const {
    return folder_.filePath(keyName(key) + QStringLiteral(".json"));
}

StoredText FileStorage::read(std::string_view key) {
    const QString path = pathFor(key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that is there but cannot be opened is not a missing one.
        const QFileInfo info(path);
        return {std::nullopt, info.exists() || info.isSymLink()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {std::nullopt, true};
    return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), false};
}

bool FileStorage::write(std::string_view key, std::string_view text) {
    if (!folder_.exists() && !folder_.mkpath(QStringLiteral("."))) return false;
    return replaceFileAtomically(pathFor(key), text);
}

void FileStorage::remove(std::string_view key) {
    QFile::remove(pathFor(key));
}

bool FileStorage::preserve(std::string_view key) {
    const QString path = pathFor(key);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    // zv-data.unreadable-20260307-101502.json, beside the document, never overwritten.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = keyName(key) + QStringLiteral(".unreadable-") + stamp;
    QString target = folder_.filePath(base + QStringLiteral(".json"));
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = folder_.filePath(base + QStringLiteral("-%1.json").arg(n));
    }
    return QFile::rename(path, target);
}

int FileStorage::removeStaleTemporaries(const QDateTime& startedAt) {
    static const QRegularExpression ours(
        QStringLiteral("^[A-Za-z0-9_-]+\\.json\\.[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QFileInfoList entries =
        folder_.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!ours.match(entry.fileName()).hasMatch()) continue;
        if (entry.lastModified() >= startedAt) continue;  // perhaps being written right now
        if (QFile::remove(entry.absoluteFilePath())) ++removed;
    }
    return removed;
}

}  // namespace zv::host
