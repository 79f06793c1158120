#include "host/diag_server.h"

#include <QLocalSocket>
#include <cstdio>

#include "core/diagnostics.h"
#include "host/core_host.h"

namespace zv::host {
namespace {
constexpr qint64 MAX_REQUEST = 1 << 20;  // a line longer than this is not a request of ours
}

DiagServer::DiagServer(CoreHost& host, QObject* parent) : QObject(parent), host_(host) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &DiagServer::accept);
}

bool DiagServer::listen(const QString& path) {
    QLocalServer::removeServer(path);  // a stale socket file from a crashed run
    if (!server_.listen(path)) {
        std::fprintf(stderr, "diag: cannot listen on %s: %s\n", qPrintable(path),
                     qPrintable(server_.errorString()));
        return false;
    }
    return true;
}

void DiagServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                if (line.isEmpty()) continue;
                const std::string answer = handleDiagRequest(
                    host_.app(), std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
                socket->write(answer.data(), static_cast<qint64>(answer.size()));
                socket->write("\n", 1);
            }
            if (socket->bytesAvailable() > MAX_REQUEST) socket->abort();
        });
    }
}

}  // namespace zv::host
