#pragma once
// One end of a local stream socket, read and written by lines, on the interface thread's event
// loop. On UNIX it is a descriptor watched by socket notifiers, so that the program needs none of
// Qt Network (and the libraries that come with it) for its two local sockets. Its members are a
// subset of QLocalSocket's with the same meaning, which it is elsewhere.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/un.h>

#include <QSocketNotifier>
#else
#include <QLocalSocket>
#endif

namespace zv::host {

#ifdef Q_OS_UNIX

class LocalConnection final : public QObject {
    Q_OBJECT
public:
    // Takes a connected descriptor: it is made non-blocking and closed with the connection.
    explicit LocalConnection(int fd, QObject* parent = nullptr);
    ~LocalConnection() override;

    bool canReadLine() const { return in_.contains('\n'); }
    // The next line with its '\n', or everything received when no line is complete.
    QByteArray readLine();
    qint64 bytesAvailable() const { return in_.size(); }
    // What was written and not yet taken by the system.
    qint64 bytesToWrite() const { return out_.size() - sent_; }

    qint64 write(const char* data, qint64 size);
    qint64 write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // Closes once everything written has been sent.
    void disconnectFromServer();
    // Closes now; whatever is unsent is dropped.
    void abort();

    // How much one turn of the event loop reads before the readers see it, so that a peer that
    // never ends a line cannot make one turn take all memory.
    static constexpr qint64 READ_CHUNK = 256 << 10;

Q_SIGNALS:
    void readyRead();
    void disconnected();

private:
    void readAvailable();
    void sendPending();
    void close();

    int fd_ = -1;
    QSocketNotifier readable_;
    QSocketNotifier writable_;
    QByteArray in_;
    QByteArray out_;
    qint64 sent_ = 0;  // of out_
    bool closing_ = false;
};

// The socket address of `path`; nothing when the path is empty or too long for one.
std::optional<sockaddr_un> localAddress(const QString& path);

#else

using LocalConnection = QLocalSocket;

#endif

// Sends `line` to whoever listens at `path` and returns the first line of the answer, or nothing
// when nobody answers before the deadline. Blocks the calling thread: for a copy that is about
// to exit, not for the running program.
std::optional<QByteArray> askLocalSocket(const QString& path, const QByteArray& line,
                                         QDeadlineTimer deadline);

}  // namespace zv::host
