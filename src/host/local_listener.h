#pragma once
// A local socket that only the current user may open, for the diagnostic hook. On UNIX it
// accepts connections itself: Qt's QLocalServer closes the server for good when an accept fails,
// as it does whenever the process has run out of file descriptors. Here a failed accept pauses
// accepting for a moment and then resumes; the socket stays where it is, and the client that was
// waiting is served once descriptors are free again. Elsewhere it is a QLocalServer.

#include <QObject>
#include <QString>

#include "host/local_connection.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <QTimer>
#else
#include <QLocalServer>
#endif

namespace zv::host {

class LocalListener final : public QObject {
    Q_OBJECT
public:
    static constexpr int RESUME_MS = 200;  // how long accepting pauses after a failed accept

    explicit LocalListener(QObject* parent = nullptr);
    ~LocalListener() override;

    // Listens at `path`, replacing a socket file left there by a crashed run (never any other
    // kind of file). False, with the reason in errorString(), when that cannot be done.
    bool listen(const QString& path);
    QString errorString() const { return error_; }

Q_SIGNALS:
    // A new client; the connection belongs to the listener until someone reparents it.
    void connected(LocalConnection* connection);

private:
    void acceptPending();

    QString error_;
#ifdef Q_OS_UNIX
    int fd_ = -1;
    QByteArray path_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer resume_;
#else
    QLocalServer server_;
#endif
};

}  // namespace zv::host
