/*
 * Passes the menu's presses on to the core and keeps a copy of its shown state for QML, which
 * changes only in sync.
 */
#include "host/bridge/timed_test_bridge.h"

#include "host/core_host.h"

namespace zv::host {

void TimedTestBridge::attach(App& app) {
    // The shell reports the menu with the lock's changes.
    app.shell.changed.add([this](Shell::Change change) {
        if (change == Shell::Change::lock) sync();
    });
}

void TimedTestBridge::sync() {
    const bool shown = app().testMode.menuShown();
    // A lock change that leaves the menu as it was emits nothing.
    if (shown == shown_) return;
    shown_ = shown;
    Q_EMIT menuShownChanged();
}

bool TimedTestBridge::menuShown() const {
    return shown_;
}

// With no host yet, the press is dropped.
void TimedTestBridge::toggleMenu() {
    if (host()) app().testMode.toggleMenu();
}

void TimedTestBridge::pressOutside() {
    if (host()) app().testMode.pressOutside();
}

void TimedTestBridge::choose(int minutes) {
    if (host()) app().testMode.choose(minutes);
}

}  // namespace zv::host
