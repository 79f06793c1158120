#pragma once
// The diagnostic socket: a UNIX socket (a named pipe on Windows) that only the current user may
// open, serving one JSON request per line with one JSON answer per line. It exists only when the
// process is started with ZENTAVO_DIAG_SOCKET=<path>; it is a test hook, not a setting.

#include <QObject>

#include "host/local_connection.h"
#include "host/local_listener.h"

namespace zv::host {

class CoreHost;

class DiagServer final : public QObject {
    Q_OBJECT
public:
    DiagServer(CoreHost& host, QObject* parent = nullptr);
    bool listen(const QString& path);

    // A client that has this much of our answers still unsent is not reading them: it is dropped
    // rather than let the queue grow without bound.
    static constexpr qint64 MAX_UNSENT = 4 << 20;

private:
    void serve(LocalConnection* socket);
    CoreHost& host_;
    LocalListener listener_;
};

}  // namespace zv::host
