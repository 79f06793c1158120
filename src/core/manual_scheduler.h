#pragma once
// Scheduler, clock and storage that only move when told to: tests and benchmarks drive time
// by hand, so a five-minute run finishes in microseconds and a day changes on demand.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"

namespace zv {

class ManualScheduler final : public Scheduler {
public:
    double nowMs() const override { return now_; }
    TimerId setTimeout(double ms, std::function<void()> fn) override;
    TimerId setInterval(double ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Moves time forward by `ms`, firing every timer that falls due, in order of due time.
    void advance(double ms);
    std::size_t pendingTimers() const { return timers_.size(); }

private:
    struct Timer {
        double due;
        double interval;  // 0 for one-shot timers
        std::function<void()> fn;
    };
    TimerId add(double ms, double interval, std::function<void()> fn);

    double now_ = 0;
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
};

// A calendar clock fixed at a moment until moved.
class ManualClock final : public CalendarClock {
public:
    explicit ManualClock(CivilDate today = {2026, 3, 7});
    std::int64_t epochMs() const override { return epochMs_; }
    CivilDate localDate(std::int64_t epochMs) const override;  // UTC calendar
    void setToday(CivilDate date);
    void addDays(int days) { epochMs_ += std::int64_t{days} * 86'400'000; }

private:
    std::int64_t epochMs_ = 0;
};

class MemoryStorage final : public Storage {
public:
    StoredText read(std::string_view key) override;
    bool write(std::string_view key, std::string_view text) override;
    bool remove(std::string_view key) override;
    // To key + ".unreadable", then ".unreadable-2" and so on.
    std::optional<std::string> preserve(std::string_view key) override;
    std::string locationOf(std::string_view key) const override { return std::string(key); }
    std::vector<std::string> keptAside(std::string_view key) const override;

    std::map<std::string, std::string, std::less<>> values;
    bool failWrites = false;
    bool failReads = false;  // a stored value exists but cannot be read
    bool failPreserve = false;
    bool failRemoves = false;  // a value stays, as in a read-only folder
    int writes = 0;
};

// Chosen files in memory, by path.
class MemoryFiles final : public ChosenFiles {
public:
    ChosenRead read(const std::string& path, std::size_t limit) override;
    bool write(const std::string& path, std::string_view bytes) override;

    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> unreadable;  // there, but cannot be read
    bool failWrites = false;
    int reads = 0;
    int writes = 0;
};

class MemoryLog final : public DiagLog {
public:
    void write(std::string_view label, std::string_view message) override {
        lines.push_back(std::string(label) + " " + std::string(message));
    }
    std::vector<std::string> lines;
};

}  // namespace zv
