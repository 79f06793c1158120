/*
 * Binds a stream socket to a path, accepts its clients on the event loop and hands each out
 * through connected(). On UNIX, a notifier on the listening descriptor calls acceptPending(),
 * which empties the queue in one go. When accept fails for want of resources, the notifier is
 * switched off and a single-shot timer takes over until the next attempt. Elsewhere QLocalServer
 * does the accepting and this code only passes its sockets on.
 */
#include "host/local_listener.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#endif

namespace zv::host {

LocalListener::LocalListener(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    resume_.setSingleShot(true);
    resume_.setInterval(RESUME_MS);
    // Tries at once instead of waiting for the notifier; if accepting fails again, acceptPending()
    // disables the notifier and restarts this timer.
    connect(&resume_, &QTimer::timeout, this, [this] {
        notifier_->setEnabled(true);
        acceptPending();
    });
#else
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &LocalListener::acceptPending);
#endif
}

LocalListener::~LocalListener() {
#ifdef Q_OS_UNIX
    // fd_ is set only after listen() has fully succeeded, so a listener that never got that far
    // removes no file.
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.constData());
    }
#endif
}

#ifdef Q_OS_UNIX

bool LocalListener::listen(const QString& path) {
    const std::optional<sockaddr_un> addr = localAddress(path);
    if (!addr) {
        error_ = QStringLiteral("the socket path is empty or too long");
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    // lstat does not follow a symbolic link, so a link to a socket is not taken for one. Anything
    // that is not a socket stays, and bind then fails because the name exists.
    if (::lstat(name.constData(), &old) == 0 && S_ISSOCK(old.st_mode)) ::unlink(name.constData());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The socket file takes the socket's mode when it is bound: owner only from its first moment.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof(*addr)) != 0 ||
        ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        // Read before close(), which may overwrite errno.
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = name;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalListener::acceptPending);
    return true;
}

void LocalListener::acceptPending() {
    for (;;) {
        // The listening socket is non-blocking, so an empty queue gives EAGAIN and ends the loop;
        // a blocking one would stall the event loop here.
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            // An interrupted call or a client that failed while queued says nothing about the next
            // one.
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // Out of descriptors or memory: the client stays queued; try again shortly rather
            // than spin on a socket that keeps reporting it.
            notifier_->setEnabled(false);
            resume_.start();
            return;
        }
        Q_EMIT connected(new LocalConnection(client, this));
    }
}

#else

bool LocalListener::listen(const QString& path) {
    QLocalServer::removeServer(path);
    if (server_.listen(path)) return true;
    error_ = server_.errorString();
    return false;
}

void LocalListener::acceptPending() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) Q_EMIT connected(socket);
}

#endif

}  // namespace zv::host
