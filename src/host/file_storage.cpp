#include "host/file_storage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#endif

#include "host/qt_text.h"

namespace zv::host {
namespace {

// The temporary file beside a document: hidden, and marked by a suffix no learner would choose,
// so that the clean-up at start can never take one of the learner's own files for it.
constexpr QLatin1String TEMP_MARK(".zvtmp-");

QString temporaryPrefixFor(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + TEMP_MARK);
}

std::string utf8(const QString& text) {
    return text.toStdString();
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
    QByteArray temp = QFile::encodeName(temporaryPrefixFor(path)) + "XXXXXX";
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
    return folder_.filePath(qs(key) + QStringLiteral(".json"));
}

#ifdef Q_OS_UNIX
StoredText FileStorage::read(std::string_view key) {
    const QByteArray path = QFile::encodeName(pathFor(key));
    // The type is checked before opening: opening a pipe would wait for a writer, and a device
    // may never end. A link counts as what it points to.
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return {std::nullopt, errno != ENOENT};
    if (S_ISLNK(st.st_mode) && ::stat(path.constData(), &st) != 0) return {std::nullopt, true};
    if (!S_ISREG(st.st_mode) || st.st_size > MAX_DOCUMENT_BYTES) return {std::nullopt, true};
    // Non-blocking, and checked again once open: the name may have been replaced in between.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, true};
    std::string bytes;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MAX_DOCUMENT_BYTES;
    if (ok) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
        ok = static_cast<qint64>(bytes.size()) <= MAX_DOCUMENT_BYTES;  // grew while read
    }
    ::close(fd);
    if (!ok) return {std::nullopt, true};
    return {std::move(bytes), false};
}
#else
StoredText FileStorage::read(std::string_view key) {
    const QString path = pathFor(key);
    QFile file(path);
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > MAX_DOCUMENT_BYTES))
        return {std::nullopt, true};
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that is there but cannot be opened is not a missing one.
        return {std::nullopt, info.exists() || info.isSymLink()};
    }
    const QByteArray bytes = file.read(MAX_DOCUMENT_BYTES + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MAX_DOCUMENT_BYTES)
        return {std::nullopt, true};
    return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), false};
}
#endif

bool FileStorage::write(std::string_view key, std::string_view text) {
    if (!folder_.exists() && !folder_.mkpath(QStringLiteral("."))) return false;
    return replaceFileAtomically(pathFor(key), text);
}

bool FileStorage::remove(std::string_view key) {
    const QString path = pathFor(key);
    if (QFile::remove(path)) return true;
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

std::optional<std::string> FileStorage::preserve(std::string_view key) {
    const QString path = pathFor(key);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return std::string();
    // zv-data.unreadable-20260307-101502.json, beside the document, never overwritten.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = qs(key) + QStringLiteral(".unreadable-") + stamp;
    QString target = folder_.filePath(base + QStringLiteral(".json"));
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        target = folder_.filePath(base + QStringLiteral("-%1.json").arg(n));
    }
    if (!QFile::rename(path, target)) return std::nullopt;
    return utf8(QDir::toNativeSeparators(target));
}

std::string FileStorage::locationOf(std::string_view key) const {
    return utf8(QDir::toNativeSeparators(pathFor(key)));
}

std::vector<std::string> FileStorage::keptAside(std::string_view key) const {
    const QStringList pattern{qs(key) + QStringLiteral(".unreadable-*.json")};
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList names = folder_.entryList(pattern, all, QDir::Name);
    std::vector<std::string> kept;
    for (const QString& name : names) {
        kept.push_back(utf8(QDir::toNativeSeparators(folder_.filePath(name))));
    }
    return kept;
}

namespace {

bool isAsciiAlnum(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// ".<key>.json" + TEMP_MARK + six letters or digits, <key> of letters, digits, '_' and '-': the
// name temporaryFor gives. Matched by hand: a regular expression here would load PCRE at start.
bool isOurTemporary(QStringView name) {
    constexpr qsizetype SUFFIX = 6;
    const QLatin1String json(".json");
    const qsizetype keyEnd = name.size() - SUFFIX - TEMP_MARK.size() - json.size();
    if (keyEnd < 2 || !name.startsWith(u'.')) return false;
    if (name.sliced(keyEnd, json.size()) != json ||
        name.sliced(keyEnd + json.size(), TEMP_MARK.size()) != TEMP_MARK)
        return false;
    const auto keyChar = [](QChar c) { return isAsciiAlnum(c) || c == u'_' || c == u'-'; };
    const QStringView key = name.sliced(1, keyEnd - 1);
    const QStringView suffix = name.last(SUFFIX);
    return std::all_of(key.begin(), key.end(), keyChar) &&
           std::all_of(suffix.begin(), suffix.end(), isAsciiAlnum);
}

}  // namespace

int FileStorage::removeStaleTemporaries(const QDateTime& startedAt) {
    int removed = 0;
    const QFileInfoList entries =
        folder_.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!isOurTemporary(entry.fileName())) continue;
        if (entry.lastModified() >= startedAt) continue;  // perhaps being written right now
        if (QFile::remove(entry.absoluteFilePath())) ++removed;
    }
    return removed;
}

}  // namespace zv::host
