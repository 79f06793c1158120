/*
 * Runs the core's timers, clocks, log output and link opening on Qt and stderr. Timers share one
 * map from id to QTimer: start() fills it, and cancel() or the firing of a one-shot timer empties
 * it. Callbacks run from the event loop, so none fires inside the call that sets it.
 */
#include "host/qt_platform.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>
#include <cstdio>

#include "host/qt_text.h"
namespace zv::host {

QtScheduler::QtScheduler() {
    clock_.start();
}

double QtScheduler::nowMs() const {
    // Keeps fractions: 1,500,000 ns gives 1.5.
    return static_cast<double>(clock_.nsecsElapsed()) / 1e6;
}

Scheduler::TimerId QtScheduler::start(double ms, bool repeat, std::function<void()> fn) {
    const TimerId id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    // Negative delays become 0 and fractions are cut off, so 16.7 becomes 16.
    timer->setInterval(static_cast<int>(ms < 0 ? 0 : ms));
    QObject::connect(timer, &QTimer::timeout, this, [this, id, repeat, fn = std::move(fn)] {
        if (!repeat) cancel(id);  // forget it before the callback, which may set new timers
        fn();
    });
    timers_.insert(id, timer);
    timer->start();
    return id;
}

Scheduler::TimerId QtScheduler::setTimeout(double ms, std::function<void()> fn) {
    return start(ms, false, std::move(fn));
}

Scheduler::TimerId QtScheduler::setInterval(double ms, std::function<void()> fn) {
    return start(ms, true, std::move(fn));
}

void QtScheduler::cancel(TimerId id) {
    // take() gives null for an id that is unknown, already cancelled or already fired, so
    // cancelling it again does nothing.
    if (QTimer* timer = timers_.take(id)) {
        timer->stop();
        timer->deleteLater();  // it may be the timer whose signal is running now
    }
}

std::int64_t QtCalendarClock::epochMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

CivilDate QtCalendarClock::localDate(std::int64_t epochMs) const {
    // The day depends on the local zone: 0 is 1 January 1970 in UTC but 31 December 1969 west of
    // it.
    const QDate d = QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime().date();
    return {d.year(), d.month(), d.day()};
}

void StderrLog::write(std::string_view label, std::string_view message) {
    // A string_view need not end in a null byte, so the precision bounds each read.
    std::fprintf(stderr, "%.*s %.*s\n", static_cast<int>(label.size()), label.data(),
                 static_cast<int>(message.size()), message.data());
}

void DesktopUrlOpener::open(const std::string& url) {
    // Strict parsing makes a malformed address invalid instead of repairing it, and it is then
    // dropped silently.
    const QUrl target(qs(url), QUrl::StrictMode);
    if (target.isValid()) QDesktopServices::openUrl(target);  // its outcome is ignored
}

}  // namespace zv::host
