#pragma once
// What the core needs from the machine, as small interfaces. The host gives implementations on
// the Qt event loop and the real file system; tests give fakes they control by hand. The core
// never reads a clock, starts a timer or touches a file by itself.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Monotonic time and timers, all on the interface thread.
class Scheduler {
public:
    using TimerId = std::uint64_t;
    virtual ~Scheduler() = default;
    virtual double nowMs() const = 0;
    virtual TimerId setTimeout(double ms, std::function<void()> fn) = 0;
    virtual TimerId setInterval(double ms, std::function<void()> fn) = 0;
    // Cancelling an id that already fired or was cancelled does nothing.
    virtual void cancel(TimerId id) = 0;
};

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// Wall-clock time and the local calendar.
class CalendarClock {
public:
    virtual ~CalendarClock() = default;
    virtual std::int64_t epochMs() const = 0;
    virtual CivilDate localDate(std::int64_t epochMs) const = 0;
};

// What a read found. A value that exists but cannot be read (no permission, locked by another
// program) is not the same as no value: the program must not write over it unseen.
struct StoredText {
    std::optional<std::string> text;  // the stored value, when there is one and it was read
    bool failed = false;              // a value exists but could not be read
};

// One text value per key, kept across runs of the program.
class Storage {
public:
    virtual ~Storage() = default;
    virtual StoredText read(std::string_view key) = 0;
    virtual bool write(std::string_view key, std::string_view text) = 0;
    // False when a value is still stored under the key afterwards.
    virtual bool remove(std::string_view key) = 0;
    // Moves the stored value aside under a new name, so that the next write cannot destroy it.
    // Returns where it went (empty when nothing was stored), or nothing when it could not move.
    virtual std::optional<std::string> preserve(std::string_view key) = 0;
    // Where the value of a key lives, as the learner would look for it (a file's path).
    virtual std::string locationOf(std::string_view key) const = 0;
    // Where the values that preserve() moved aside are, oldest first.
    virtual std::vector<std::string> keptAside(std::string_view key) const = 0;
};

// What reading a file the learner chose found.
struct ChosenRead {
    enum class Status { ok, unreadable, tooLarge };
    Status status = Status::unreadable;
    std::string bytes;  // the whole file, when ok
};

// Files the learner chooses in a dialog (a history export, a backup, a backup to restore), by
// path (UTF-8), anywhere on the machine. Unlike Storage, nothing here belongs to the program.
class ChosenFiles {
public:
    virtual ~ChosenFiles() = default;
    // The whole file. Missing, not a plain file (a folder, a pipe, a device: never opened, so
    // never waited on) or not readable is `unreadable`; more than `limit` bytes is `tooLarge`,
    // and is not read into memory.
    virtual ChosenRead read(const std::string& path, std::size_t limit) = 0;
    // Writes the whole file the safe way the document is saved: into a new file beside it,
    // renamed over the old one only when every byte reached the disk. False when anything
    // failed; an existing file is then left as it was.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
};

// The developer-facing log; the learner never sees it.
class DiagLog {
public:
    virtual ~DiagLog() = default;
    virtual void write(std::string_view label, std::string_view message) = 0;
};

// Hands an address to the operating system. Only addresses that passed the shell's check arrive.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace zv
