/*
 * Stands between the practice engine and QML: the engine calls the display methods, which store
 * what the properties need and send signals, and QML's commands go back to the engine or the App.
 * Cell and layout signals leave at once, whereas the statistics and the missed-key signal wait
 * until after the keystroke.
 */
#include "host/bridge/practice_bridge.h"

#include <QAccessible>

#include "content/lessons.h"
#include "host/core_host.h"
#include "host/items/keystroke_frame.h"

namespace zv::host {

const Run* PracticeBridge::run() const {
    return host() ? app().engine.run() : nullptr;
}

void PracticeBridge::newText() {
    if (!host()) return;
    // Adaptive practice goes on with its own next text; every other run makes way for a free one.
    const Run* current = run();
    // Before the first run current is null, which also leads to free practice.
    if (current && current->mode == "adaptive")
        app().adaptive.start();
    else
        app().startFreePractice();
}

void PracticeBridge::restart() {
    if (host()) app().engine.restart();
}

void PracticeBridge::layOut(const Run&) {
    Q_EMIT layoutChanged();
}

void PracticeBridge::appendCells(const Run&, std::size_t) {
    Q_EMIT cellsAppended();
}

void PracticeBridge::cellsChanged(const Run&, std::size_t from, std::size_t count) {
    Q_EMIT cellsUpdated(static_cast<int>(from), static_cast<int>(count));
    if (QAccessible::isActive()) Q_EMIT keyTaken();
}

void PracticeBridge::scrollToCurrent(const Run& run) {
    Q_EMIT currentMoved(static_cast<int>(run.i));
}

void PracticeBridge::setLabel(const Run& run) {
    mode_ = qs(run.mode);
    // An untimed run clears the time, so none is left over from the run before.
    labelTime_ = run.timed() ? qs(fmtTime(run.durationSec)) : QString();
    // Lessons run in the interface language, so the run's language names both.
    lessonLabel_ =
        run.mode == "lesson" ? qs(zv::lessonLabel(run.lang, run.lang, run.lessonId)) : QString();
    Q_EMIT labelChanged();
}

void PracticeBridge::setLabelTime(const std::string& time) {
    labelTime_ = qs(time);
    Q_EMIT labelChanged();
}

void PracticeBridge::setStats(const LiveStats& stats) {
    const bool changed = stats.wpm != stats_.wpm || stats.acc != stats_.acc ||
                         stats.time != stats_.time || stats.err != stats_.err;
    // Stored even while a signal is held, so the one signal sent later shows the newest figures.
    // The comparison has to come first, as it needs the old ones.
    stats_ = stats;
    if (!changed || statsHeld_) return;
    statsHeld_ = true;
    KeystrokeFrame::instance().afterKeystroke(this, [this] {
        statsHeld_ = false;
        Q_EMIT statsChanged();
    });
}

void PracticeBridge::missed(const Run&) {
    if (!QAccessible::isActive()) return;
    // No flag merges these: each miss sends its own signal, unlike the statistics.
    KeystrokeFrame::instance().afterKeystroke(this, [this] { Q_EMIT missedKey(); });
}

}  // namespace zv::host
