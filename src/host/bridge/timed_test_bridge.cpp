/*
 * Passes menu presses from QML to the core's testMode and keeps a copy of whether the menu is
 * shown. The copy is compared at each lock change and again after boot, since it outlives the App;
 * QML is told only when it differs.
 */
#include "host/bridge/timed_test_bridge.h"

#include "host/core_host.h"

namespace zv::host {

void TimedTestBridge::setHost(CoreHost* host) {
    host_ = host;
    const auto sync = [this] {
        const bool shown = host_->app().testMode.menuShown();
        if (shown == shown_) return;
        shown_ = shown;
        Q_EMIT menuShownChanged();
    };
    connect(host, &CoreHost::attach, this, [this, sync] {
        // The shell reports the menu with the lock's changes.
        host_->app().shell.changed.add([sync](Shell::Change change) {
            // Other kinds of shell change are ignored.
            if (change == Shell::Change::lock) sync();
        });
    });
    connect(host, &CoreHost::booted, this, sync);
}

bool TimedTestBridge::menuShown() const { return shown_; }

void TimedTestBridge::toggleMenu() {
    if (host_) host_->app().testMode.toggleMenu();
}

void TimedTestBridge::pressOutside() {
    if (host_) host_->app().testMode.pressOutside();
}

void TimedTestBridge::choose(int minutes) {
    if (host_) host_->app().testMode.choose(minutes);
}

}  // namespace zv::host
