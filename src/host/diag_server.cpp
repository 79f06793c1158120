#include "host/diag_server.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "app/diagnostics.h"
#include "host/core_host.h"

namespace zv::host {
namespace {
constexpr qint64 MAX_REQUEST = 1 << 20;  // a line longer than this is not a request of ours

// The view side of the socket: where a view with a given object name sits in the window, so that
// tests can point at it without guessing from pixels. Null when no visible view has that name.
// Items made by a Repeater have no QObject parent in the tree, so the search walks the visual
// item tree instead of the object tree.
void itemsNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>* found) {
    if (item->objectName() == name) found->append(item);
    for (QQuickItem* child : item->childItems()) itemsNamed(child, name, found);
}

QJsonValue viewRect(const QString& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick) continue;
        QList<QQuickItem*> items;
        itemsNamed(quick->contentItem(), name, &items);
        for (QQuickItem* item : items) {
            if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) continue;
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
        }
    }
    return QJsonValue::Null;
}

// The object name of the view with the keyboard focus, or of its nearest named ancestor; empty
// when nothing in the window has the focus.
std::string focusedView() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick) continue;
        for (QQuickItem* item = quick->activeFocusItem(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty()) return item->objectName().toStdString();
        }
    }
    return {};
}

// {"cmd":"rect","id":<object name>} is answered here; everything else goes to the core.
bool isRectRequest(const QByteArray& line, QString* name) {
    const QJsonObject req = QJsonDocument::fromJson(line).object();
    if (req.value(QStringLiteral("cmd")).toString() != QStringLiteral("rect")) return false;
    *name = req.value(QStringLiteral("id")).toString();
    return true;
}
}  // namespace

DiagServer::DiagServer(CoreHost& host, QObject* parent) : QObject(parent), host_(host) {
    connect(&listener_, &LocalListener::connected, this, &DiagServer::serve);
}

bool DiagServer::listen(const QString& path) {
    if (!listener_.listen(path)) {
        std::fprintf(stderr, "diag: cannot listen on %s: %s\n", qPrintable(path),
                     qPrintable(listener_.errorString()));
        return false;
    }
    return true;
}

void DiagServer::serve(LocalConnection* socket) {
    connect(socket, &LocalConnection::disconnected, socket, &QObject::deleteLater);
    connect(socket, &LocalConnection::readyRead, this, [this, socket] {
        while (socket->canReadLine()) {
            if (socket->bytesToWrite() > MAX_UNSENT) {
                std::fprintf(stderr, "diag: dropping a client that does not read its answers\n");
                socket->abort();
                return;
            }
            const QByteArray line = socket->readLine().trimmed();
            if (line.isEmpty()) continue;
            if (QString name; isRectRequest(line, &name)) {
                const QJsonObject answer{{"ok", true}, {"rect", viewRect(name)}};
                socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
                continue;
            }
            const std::string answer = handleDiagRequest(
                host_.app(),
                std::string_view(line.constData(), static_cast<std::size_t>(line.size())),
                DiagViews{focusedView()});
            socket->write(answer.data(), static_cast<qint64>(answer.size()));
            socket->write("\n", 1);
        }
        if (socket->bytesAvailable() > MAX_REQUEST) socket->abort();
    });
    // Lines that were already waiting when the client was handed over.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
}

}  // namespace zv::host
