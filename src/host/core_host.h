#pragma once
// Owns the platform services and the core App, and boots it; a reset of the stored data boots a
// fresh App in the same window.

#include <QObject>
#include <QString>
#include <memory>

#include "app/app.h"
#include "host/file_storage.h"
#include "host/qt_platform.h"

namespace zv::host {

class CoreHost final : public QObject {
    Q_OBJECT
public:
    CoreHost(const QString& dataFolder, ViewPorts views, QObject* parent = nullptr);
    ~CoreHost() override;

    App& app() { return *app_; }
    FileStorage& storage() { return storage_; }
    QtScheduler& scheduler() { return scheduler_; }

    // Creates the App and boots it. `attach` is emitted between the two, so that views can
    // observe the new modules before boot changes them; `booted` after.
    void start();

    // Saves the document when a save failed and has not been retried with success yet. Called
    // on the way out (the window closed, a signal, the session ending); true when nothing is
    // left unsaved.
    bool flush();

Q_SIGNALS:
    void attach();
    void booted();

private:
    void reboot();

    QtScheduler scheduler_;
    QtCalendarClock clock_;
    FileStorage storage_;
    StderrLog log_;
    DesktopUrlOpener opener_;
    ViewPorts views_;
    std::unique_ptr<App> app_;
    bool erased_ = false;  // the next App boots after an erase
};

}  // namespace zv::host
