/*
 * Supplies the file dialogs' starting values and runs export, backup and restore through the
 * core's DataFiles. Each chosen file is first turned into a local path, and its folder is
 * remembered. Restoring is split in two: a file that passes the check is held in pending_, and
 * only that held path can be restored. An empty pending_ means that no question is open.
 */
#include "host/bridge/data_files_bridge.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>

#include "host/core_host.h"
#include "host/qt_text.h"

namespace zv::host {

void DataFilesBridge::sync() {
    setPending({}, {});
}

QUrl DataFilesBridge::startFolder() const {
    if (!lastFolder_.isEmpty()) return QUrl::fromLocalFile(lastFolder_);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A home without a documents folder: the home itself.
    const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

void DataFilesBridge::setDialog(const QString& dialog) {
    if (dialog == dialog_) return;
    dialog_ = dialog;
    Q_EMIT dialogChanged();
}

QString DataFilesBridge::historyFileName() const {
    return host() ? qs(app().dataFiles.historyFileName()) : QString();
}

QString DataFilesBridge::backupFileName() const {
    return host() ? qs(app().dataFiles.backupFileName()) : QString();
}

std::string DataFilesBridge::chosen(const QVariant& file) {
    QString path;
    if (file.typeId() == QMetaType::QUrl) {
        // Qt's own QML dialog gives a typed name as a URL without a scheme: a local path too.
        const QUrl url = file.toUrl();
        if (url.isLocalFile())
            path = url.toLocalFile();
        else if (url.scheme().isEmpty())
            path = url.path(QUrl::FullyDecoded);
    } else {
        // Plain text counts as a local file unless it carries a scheme; one that is not a file
        // scheme leaves the path empty.
        const QUrl url = QUrl::fromUserInput(file.toString(), {}, QUrl::AssumeLocalFile);
        if (url.isLocalFile()) path = url.toLocalFile();
    }
    if (path.isEmpty()) return {};
    const QString folder = QFileInfo(path).absolutePath();
    if (folder != lastFolder_) {
        // Remembered before the action runs, so the next dialog opens here even if the export,
        // backup or check fails.
        lastFolder_ = folder;
        Q_EMIT startFolderChanged();
    }
    return path.toStdString();
}

bool DataFilesBridge::exportHistory(const QVariant& file) {
    const std::string path = chosen(file);
    return host() && !path.empty() && app().dataFiles.exportHistory(path).ok;
}

bool DataFilesBridge::backup(const QVariant& file) {
    const std::string path = chosen(file);
    return host() && !path.empty() && app().dataFiles.backup(path).ok;
}

QVariantMap DataFilesBridge::inspect(const QVariant& file) {
    const std::string path = chosen(file);
    if (!host() || path.empty()) {
        // An unusable choice also drops a backup checked earlier, so a later restore() cannot act
        // on the previous file.
        setPending({}, {});
        return {{QStringLiteral("ok"), false}, {QStringLiteral("summary"), QString()}};
    }
    DataFiles& files = app().dataFiles;
    const RestorePreview preview = files.inspect(path);
    const QString summary = preview.result.ok ? qs(files.summaryText(preview.summary)) : QString();
    setPending(preview.result.ok ? path : std::string(), summary);
    return {{QStringLiteral("ok"), preview.result.ok}, {QStringLiteral("summary"), summary}};
}

bool DataFilesBridge::restore() {
    if (!host() || pending_.empty()) return false;
    // Copied first, because setPending clears pending_. The question closes whatever the outcome,
    // and a second call finds nothing to restore.
    const std::string path = pending_;
    setPending({}, {});
    // On success the interface boots afresh over the restored document (on the next turn).
    return app().dataFiles.restore(path).ok;
}

void DataFilesBridge::cancel() {
    setPending({}, {});
}

void DataFilesBridge::setPending(std::string path, QString summary) {
    // Cancelling with no question open therefore sends no signal.
    if (path == pending_ && summary == summary_) return;
    pending_ = std::move(path);
    summary_ = std::move(summary);
    Q_EMIT pendingChanged();
}

bool DataFilesBridge::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The dialog goes first: if a question is open as well, it stays for the next Escape.
        // dialog_ is not cleared here, so Escape keeps coming to this branch until the view resets
        // it.
        if (!dialog_.isEmpty()) {
            Q_EMIT dialogEscaped();
            return true;
        }
        if (confirming()) {
            cancel();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zv::host
