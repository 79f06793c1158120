#pragma once
// One running copy per data folder. Two copies on one document would each save their own idea of
// it, and the later save would throw away the other's runs. The first copy holds a lock file in
// the data folder (which the system lets go of when the copy ends, a crash included) and listens
// on a local socket; a second copy asks it to bring its window to the front and exits without
// reading or writing the document.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include "host/folder_lock.h"
#include "host/local_listener.h"

namespace zv::host {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);

    // True when this process may run on the folder: it holds the lock, or the folder cannot hold
    // one at all (a read-only folder, where nothing is saved anyway).
    bool claim();

    // For a copy that may not run: brings the first copy's window to the front or, when the
    // first copy does not answer, tells the learner in their language that the program is
    // already open. Returns the process's exit code.
    int handOver();

    // The window the next copy brings to the front.
    void setWindow(QWindow* window);

private:
    void raiseWindow();
    bool askFirstCopyToShow(int timeoutMs);
    int showAlreadyOpen();

    QString dataFolder_;
    FolderLock lock_;
    LocalListener listener_;
    QString serverName_;
    QPointer<QWindow> window_;
    bool raiseWhenShown_ = false;
};

}  // namespace zv::host
