#include "host/core_host.h"

#include <QDateTime>
#include <QTimer>

#include "host/chosen_files.h"

namespace zv::host {
namespace {

// Holds nothing between calls, so one serves every App.
QtChosenFiles& chosenFiles() {
    static QtChosenFiles files;
    return files;
}

}  // namespace

CoreHost::CoreHost(const QString& dataFolder, ViewPorts views, QObject* parent)
    : QObject(parent), storage_(dataFolder), views_(views) {
    // Temporary files left by a copy killed between writing and renaming; this process has
    // written none yet, and no other copy runs on this folder.
    storage_.removeStaleTemporaries(QDateTime::currentDateTime());
}

CoreHost::~CoreHost() = default;

void CoreHost::start() {
    app_ = std::make_unique<App>(
        Platform{scheduler_, clock_, storage_, log_, opener_, &chosenFiles()}, views_);
    // The reset is asked for from inside the App; the old one is dropped once that call returns.
    app_->store.onReset = [this] {
        erased_ = true;
        QTimer::singleShot(0, this, &CoreHost::reboot);
    };
    // A restore asks the same once the restored document is saved, and the new App is told.
    app_->rebootWith = [this](std::function<void(App&)> then) {
        QTimer::singleShot(0, this, [this, then = std::move(then)] {
            reboot();
            if (then) then(*app_);
        });
    };
    Q_EMIT attach();
    app_->boot();
    if (erased_) {
        erased_ = false;
        app_->storageNotices.erased();
    }
    Q_EMIT booted();
}

bool CoreHost::flush() {
    return !app_ || app_->saveRetry.flush();
}

void CoreHost::reboot() {
    app_.reset();
    start();
}

}  // namespace zv::host
