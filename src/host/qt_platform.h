#pragma once
// The core's platform interfaces on the Qt event loop and the real file system.

#include <QDir>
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

// One file per key in the per-user data folder: "zv-data" lives in zv-data.json. Writes go to a
// temporary file that is flushed and renamed over the old one, so a crash or a full disk never
// leaves a broken or empty document behind.
class FileStorage final : public Storage {
public:
    explicit FileStorage(QString folder);
    std::optional<std::string> read(std::string_view key) override;
    bool write(std::string_view key, std::string_view text) override;
    void remove(std::string_view key) override;
    bool preserve(std::string_view key) override;

    QString pathFor(std::string_view key) const;

private:
    QDir folder_;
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
