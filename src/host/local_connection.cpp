/*
 * Moves newline-ended text over local sockets in two ways. On Unix, LocalConnection wraps a
 * connected descriptor for the event loop: one notifier fills the input buffer, the other drains
 * the output buffer when the kernel could not take it at once, and an error or the peer's end
 * leads to close(). askLocalSocket is the blocking client: it connects, sends its bytes and waits
 * for one line of answer under a single deadline. Outside Unix the same question goes through
 * QLocalSocket.
 */
#include "host/local_connection.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#endif

namespace zv::host {

#ifdef Q_OS_UNIX

namespace {

void makeNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

// Waits until `fd` is ready for `events` or the deadline passes; false on timeout or error.
bool waitFor(int fd, short events, QDeadlineTimer deadline) {
    for (;;) {
        // The time left is taken anew on each pass, so signals cannot stretch the wait. A negative
        // value means no deadline, which poll takes as -1. An error or hang-up on the descriptor
        // also counts as ready; the caller's next call then reports it.
        pollfd p{fd, events, 0};
        const qint64 left = deadline.remainingTime();
        const int r = ::poll(&p, 1, left < 0 ? -1 : static_cast<int>(left));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}

}  // namespace

LocalConnection::LocalConnection(int fd, QObject* parent)
    : QObject(parent),
      fd_(fd),
      readable_(fd, QSocketNotifier::Read),
      writable_(fd, QSocketNotifier::Write) {
    // The read and send loops run until the kernel reports it would block; on a blocking
    // descriptor they would stall the event loop.
    makeNonBlocking(fd_);
    // A socket can nearly always take data, so this notifier would fire without pause; it is on
    // only while unsent bytes wait.
    writable_.setEnabled(false);
    connect(&readable_, &QSocketNotifier::activated, this, &LocalConnection::readAvailable);
    connect(&writable_, &QSocketNotifier::activated, this, &LocalConnection::sendPending);
}

// Owns the descriptor. Bytes still queued are dropped here, and disconnected() is not emitted.
LocalConnection::~LocalConnection() {
    if (fd_ >= 0) ::close(fd_);
}

// Without a newline it hands out whatever is buffered: "ab\ncd" gives "ab\n", then the partial
// "cd".
QByteArray LocalConnection::readLine() {
    const qsizetype end = in_.indexOf('\n');
    const qsizetype n = end < 0 ? in_.size() : end + 1;
    QByteArray line = in_.left(n);
    in_.remove(0, n);
    return line;
}

// The returned size means accepted, not delivered. A failing send closes the connection inside
// this call, so disconnected() can arrive before it returns.
qint64 LocalConnection::write(const char* data, qint64 size) {
    if (fd_ < 0 || closing_) return -1;
    out_.append(data, size);
    sendPending();
    return size;
}

// Queued bytes still go out first: sendPending() closes once the buffer is empty, at once if
// nothing waits.
void LocalConnection::disconnectFromServer() {
    if (fd_ < 0) return;
    closing_ = true;
    sendPending();
}

void LocalConnection::abort() {
    if (fd_ >= 0) close();
}

void LocalConnection::readAvailable() {
    const qint64 before = in_.size();
    bool ended = false;
    char buffer[16 << 10];
    while (in_.size() - before < READ_CHUNK) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            in_.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes mean the peer has finished; "would block" only means there is no more for
        // now.
        ended = n == 0 || !wouldBlock();
        break;
    }
    // Readers get the last bytes before disconnected() follows.
    if (in_.size() > before) {
        Q_EMIT readyRead();
        if (fd_ < 0) return;  // a reader closed it
    }
    if (ended) close();
}

void LocalConnection::sendPending() {
    while (fd_ >= 0 && sent_ < out_.size()) {
        // MSG_NOSIGNAL: a peer that went away is an error here, not a signal that ends the program.
        const ssize_t n = ::send(fd_, out_.constData() + sent_,
                                 static_cast<std::size_t>(out_.size() - sent_), MSG_NOSIGNAL);
        if (n >= 0) {
            // After a partial send, sent_ marks where to resume: with 60 of 100 bytes taken, the
            // next send starts at byte 60.
            sent_ += n;
            continue;
        }
        if (errno == EINTR) continue;
        if (wouldBlock()) {
            writable_.setEnabled(true);
            return;
        }
        close();
        return;
    }
    if (fd_ < 0) return;
    out_.clear();
    sent_ = 0;
    writable_.setEnabled(false);
    if (closing_) close();
}

void LocalConnection::close() {
    // Notifiers stop before the descriptor closes, since its number may be reused. The signal
    // comes last, when the state is already settled; in_ stays readable.
    readable_.setEnabled(false);
    writable_.setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    out_.clear();
    sent_ = 0;
    Q_EMIT disconnected();
}

std::optional<sockaddr_un> localAddress(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // An equal length is refused too, leaving room for the ending zero.
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof(addr.sun_path))
        return std::nullopt;
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return addr;
}

std::optional<QByteArray> askLocalSocket(const QString& path, const QByteArray& line,
                                         QDeadlineTimer deadline) {
    const std::optional<sockaddr_un> addr = localAddress(path);
    if (!addr) return std::nullopt;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    const auto fail = [fd] {
        ::close(fd);
        return std::nullopt;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof(*addr)) != 0) {
        // A listener whose queue is full takes the connection when it accepts.
        if (errno != EAGAIN && errno != EINPROGRESS) return fail();
        int error = 0;
        socklen_t length = sizeof error;
        if (!waitFor(fd, POLLOUT, deadline) ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return fail();
    }
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t n = ::send(fd, line.constData() + sent,
                                 static_cast<std::size_t>(line.size() - sent), MSG_NOSIGNAL);
        if (n >= 0) {
            sent += n;
        } else if (errno == EINTR || (wouldBlock() && waitFor(fd, POLLOUT, deadline))) {
            continue;
        } else {
            return fail();
        }
    }
    QByteArray answer;
    char buffer[512];
    while (!answer.contains('\n')) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            answer.append(buffer, n);
        } else if (n < 0 && (errno == EINTR || (wouldBlock() && waitFor(fd, POLLIN, deadline)))) {
            continue;
        } else {
            return fail();  // closed before a whole line, or the deadline passed
        }
    }
    ::close(fd);
    // Anything after the first newline is dropped: "ok\nmore" gives "ok\n".
    return answer.left(answer.indexOf('\n') + 1);
}

#else

std::optional<QByteArray> askLocalSocket(const QString& path, const QByteArray& line,
                                         QDeadlineTimer deadline) {
    const auto left = [&] { return static_cast<int>(qMax<qint64>(1, deadline.remainingTime())); };
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(left())) return std::nullopt;
    socket.write(line);
    socket.waitForBytesWritten(left());
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
           socket.waitForReadyRead(left())) {
    }
    // The peer may disconnect after a whole line has arrived, so the buffer decides, not the
    // state.
    if (!socket.canReadLine()) return std::nullopt;
    return socket.readLine();
}

#endif

}  // namespace zv::host
