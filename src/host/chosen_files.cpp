#include "host/chosen_files.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "host/file_storage.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace zv::host {
namespace {

QString fromUtf8(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

#ifdef Q_OS_UNIX
ChosenRead QtChosenFiles::read(const std::string& path, std::size_t limit) {
    const QByteArray name = QFile::encodeName(fromUtf8(path));
    // The type is checked before opening: opening a pipe would wait for a writer, and a device
    // may never end.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    if (static_cast<std::uint64_t>(st.st_size) > limit) return {ChosenRead::Status::tooLarge, {}};
    // Non-blocking, and checked again once open: the name may have been replaced in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    ChosenRead out{ChosenRead::Status::ok, {}};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) out.status = ChosenRead::Status::unreadable;
    if (out.status == ChosenRead::Status::ok)
        out.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    while (out.status == ChosenRead::Status::ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) out.status = ChosenRead::Status::unreadable;
        if (n <= 0) break;
        out.bytes.append(chunk, static_cast<std::size_t>(n));
        if (out.bytes.size() > limit) out.status = ChosenRead::Status::tooLarge;  // grew while read
    }
    ::close(fd);
    if (out.status != ChosenRead::Status::ok) out.bytes.clear();
    return out;
}
#else
ChosenRead QtChosenFiles::read(const std::string& path, std::size_t limit) {
    const QFileInfo info(fromUtf8(path));
    if (!info.isFile()) return {};
    if (static_cast<std::uint64_t>(info.size()) > limit) return {ChosenRead::Status::tooLarge, {}};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
    if (file.error() != QFileDevice::NoError) return {};
    if (static_cast<std::size_t>(bytes.size()) > limit) return {ChosenRead::Status::tooLarge, {}};
    return {ChosenRead::Status::ok,
            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))};
}
#endif

bool QtChosenFiles::write(const std::string& path, std::string_view bytes) {
    const QString target = fromUtf8(path);
    // Never over a folder, a pipe or a device by that name: only a new file or a plain one.
    const QFileInfo info(target);
    if (info.exists() && !info.isFile()) return false;
    return replaceFileAtomically(target, bytes);
}

}  // namespace zv::host
