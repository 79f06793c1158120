#pragma once
// The settings panel's "Your data" section for QML: the names and the folder the file dialogs
// start with, and the three actions handed to the core's DataFiles (each toasts its outcome).
// A restore takes two steps: inspect() checks the chosen file and holds it for the question,
// restore() carries it out once confirmed, cancel() lets it go.
//
// The last folder a dialog chose is kept here for the program's run only, never stored. While a
// file dialog drawn in the window or the restore question is open, the bridge, as an event
// filter on the window installed after the key input's, takes Escape before the core's Escape
// chain (which would close the whole panel) and closes that one part instead.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <string>

#include "host/bridge/bridge.h"

namespace zv::host {

class DataFilesBridge final : public Bridge, public SingletonInstance<DataFilesBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(DataFiles)
    QML_SINGLETON
    // Where the next file dialog opens: the last folder chosen this run, else the documents folder.
    Q_PROPERTY(QUrl startFolder READ startFolder NOTIFY startFolderChanged)
    // A checked backup waits for the learner's answer; `summary` says what it holds.
    Q_PROPERTY(bool confirming READ confirming NOTIFY pendingChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY pendingChanged)
    // Which file dialog is open: "", "export", "backup" or "restore" (set by the view).
    Q_PROPERTY(QString dialog READ dialog WRITE setDialog NOTIFY dialogChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit DataFilesBridge(QObject* parent) : Bridge(parent) {}

    QUrl startFolder() const;
    bool confirming() const { return !pending_.empty(); }
    QString summary() const { return summary_; }
    QString dialog() const { return dialog_; }
    void setDialog(const QString& dialog);

    // The names a save dialog starts with, from today's date.
    Q_INVOKABLE QString historyFileName() const;
    Q_INVOKABLE QString backupFileName() const;

    // `file` is a URL from a file dialog or a local path. Each returns whether it succeeded.
    Q_INVOKABLE bool exportHistory(const QVariant& file);
    Q_INVOKABLE bool backup(const QVariant& file);
    // {ok, summary}: the file's check; when ok, it waits for restore() or cancel().
    Q_INVOKABLE QVariantMap inspect(const QVariant& file);
    Q_INVOKABLE bool restore();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void startFolderChanged();
    void pendingChanged();
    void dialogChanged();
    // Escape while a file dialog drawn in the window is open: the view closes it.
    void dialogEscaped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A fresh App (a restore, an erase) has no question open: the old one's answer is moot.
    void sync() override;

private:
    // The local path of `file`, its folder remembered for the next dialog; empty if none.
    std::string chosen(const QVariant& file);
    void setPending(std::string path, QString summary);

    QString lastFolder_;
    std::string pending_;
    QString summary_;
    QString dialog_;
};

}  // namespace zv::host
