#pragma once
// The core's platform interfaces on the Qt event loop (the file storage is in file_storage.h).

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include "core/platform.h"

namespace zv::host {

class QtScheduler final : public QObject, public Scheduler {
public:
    QtScheduler();
    double nowMs() const override;
    TimerId setTimeout(double ms, std::function<void()> fn) override;
    TimerId setInterval(double ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    TimerId start(double ms, bool repeat, std::function<void()> fn);
    QElapsedTimer clock_;
    QHash<TimerId, QTimer*> timers_;
    TimerId nextId_ = 1;
};

class QtCalendarClock final : public CalendarClock {
public:
    std::int64_t epochMs() const override;
    CivilDate localDate(std::int64_t epochMs) const override;
};

class StderrLog final : public DiagLog {
public:
    void write(std::string_view label, std::string_view message) override;
};

// Hands allowed addresses to the desktop's URL handler without waiting for it.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const std::string& url) override;
};

}  // namespace zv::host
