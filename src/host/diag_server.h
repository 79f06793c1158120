#pragma once
// The diagnostic socket: a UNIX socket (a named pipe on Windows) that only the current user may
// open, serving one JSON request per line with one JSON answer per line. It exists only when the
// process is started with ZENTAVO_DIAG_SOCKET=<path>; it is a test hook, not a setting.

#include <QLocalServer>
#include <QObject>

namespace zv::host {

class CoreHost;

class DiagServer final : public QObject {
    Q_OBJECT
public:
    DiagServer(CoreHost& host, QObject* parent = nullptr);
    bool listen(const QString& path);

private:
    void accept();
    CoreHost& host_;
    QLocalServer server_;
};

}  // namespace zv::host
