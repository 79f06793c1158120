#include "host/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QThread>
#include <QVariantMap>
#include <cstdio>

#include "core/store.h"
#include "host/file_storage.h"
#include "host/local_connection.h"
#include "host/qt_text.h"
#include "i18n/direction.h"
#include "i18n/strings.h"

namespace zv::host {
namespace {

constexpr const char* LOCK_NAME = "zentavo.lock";
// Where the lock goes when something other than a plain file has the lock's name.
constexpr const char* FALLBACK_LOCK_NAME = "zentavo.fallback.lock";
const QByteArray SHOW = QByteArrayLiteral("show\n");
const QByteArray SHOWN = QByteArrayLiteral("shown\n");

// The local socket's name follows from the data folder, so copies on other folders (the tests
// run several at once, each with its own) never meet. Inside the user's runtime folder when
// there is one, else in the temporary folder; a UNIX socket path must stay short.
QString serverNameFor(const QString& dataFolder) {
    const QByteArray digest = QCryptographicHash::hash(QDir(dataFolder).absolutePath().toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(20);
    const QString name = QStringLiteral("zentavo-") + QString::fromLatin1(digest);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        const QString path = QDir(runtime).filePath(name);
        if (path.toLocal8Bit().size() < 100) return path;
    }
#ifdef Q_OS_UNIX
    return QDir(QDir::tempPath()).filePath(name);
#else
    return name;  // a pipe name
#endif
}

// The notice a second copy shows when the first does not answer; the window's own frame closes
// it, as do Escape and Enter.
constexpr const char* NOTICE_QML = R"(
import QtQuick
import QtQuick.Window
Window {
    id: notice
    required property string message
    required property bool rtl
    title: "Zentavo \u2014 Orvanta"
    width: 440; height: 150
    minimumWidth: 320; minimumHeight: 120
    visible: true
    color: "#0c1222"
    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 24
        text: notice.message
        color: "#e8ecf5"
        font.family: "Space Grotesk"
        font.pixelSize: 17
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        LayoutMirroring.enabled: notice.rtl
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        focus: true
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                notice.close()
        }
    }
}
)";

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent),
      dataFolder_(dataFolder),
      lock_(QDir(dataFolder).filePath(QLatin1String(LOCK_NAME)),
            QDir(dataFolder).filePath(QLatin1String(FALLBACK_LOCK_NAME))),
      serverName_(serverNameFor(dataFolder)) {
    connect(&listener_, &LocalListener::connected, this, [this](LocalConnection* socket) {
        connect(socket, &LocalConnection::disconnected, socket, &QObject::deleteLater);
        connect(socket, &LocalConnection::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() > 64) return socket->abort();
            if (!socket->canReadLine()) return;
            if (socket->readLine() == SHOW) {
                raiseWindow();
                socket->write(SHOWN);
            }
            socket->disconnectFromServer();
        });
    });
}

bool SingleInstance::claim() {
    if (!QDir().mkpath(dataFolder_)) return true;  // nothing can be saved there; nothing to guard
    switch (lock_.tryLock()) {
        case FolderLock::Result::taken:
            break;
        case FolderLock::Result::heldElsewhere:
            return false;
        case FolderLock::Result::unavailable:
            std::fprintf(stderr, "instance: cannot take the lock in %s; running without it\n",
                         qPrintable(dataFolder_));
            return true;
    }
    if (!listener_.listen(serverName_)) {  // replacing a socket file left by a crashed copy
        std::fprintf(stderr, "instance: cannot listen on %s: %s\n", qPrintable(serverName_),
                     qPrintable(listener_.errorString()));
    }
    return true;
}

int SingleInstance::handOver() {
    if (askFirstCopyToShow(4000)) return 0;
    return showAlreadyOpen();
}

bool SingleInstance::askFirstCopyToShow(int timeoutMs) {
    // The first copy may still be starting: it takes the lock before it listens.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (askLocalSocket(serverName_, SHOW, deadline) == SHOWN) return true;
        QThread::msleep(100);
    }
    return false;
}

int SingleInstance::showAlreadyOpen() {
    // The learner's language from the stored document, read only: this copy writes nothing.
    FileStorage storage(dataFolder_);
    const Json document = loadDocument(storage.read(Store::KEY).text);
    const Lang lang = stringLang(document.at("settings").value("lang", std::string("ug")));
    const std::string message = t(lang, "app.alreadyOpen");
    std::fprintf(stderr, "%s\n", message.c_str());
    QQmlApplicationEngine engine;
    // In the language's direction, though it opens with the Latin product name.
    const QString shown = qs(inDirection(lang, message));
    engine.setInitialProperties({{QStringLiteral("message"), shown},
                                 {QStringLiteral("rtl"), lang == Lang::ug || lang == Lang::ar}});
    engine.loadData(QByteArray(NOTICE_QML));
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec() == 0 ? 0 : 1;
}

void SingleInstance::setWindow(QWindow* window) {
    window_ = window;
    if (raiseWhenShown_) raiseWindow();
}

void SingleInstance::raiseWindow() {
    if (!window_) {
        raiseWhenShown_ = true;  // asked before the window exists
        return;
    }
    raiseWhenShown_ = false;
    if (window_->windowStates() & Qt::WindowMinimized) {
        window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    }
    window_->show();
    window_->raise();
    window_->requestActivate();
    window_->alert(0);  // where the window manager refuses to focus it, it asks for attention
}

}  // namespace zv::host
