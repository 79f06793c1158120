/*
 * Keeps time, a calendar date, stored texts and chosen files in memory, changing them only through
 * calls. Timers wait in a map by id until advance() walks the clock from one due time to the next
 * and runs their callbacks. The calendar clock holds milliseconds since 1970 and converts to and
 * from dates with the day-count helpers. The storage and file fakes work on public maps, and their
 * public failure flags make a call report failure and leave the maps unchanged.
 */
#include "core/manual_scheduler.h"

#include <limits>

namespace zv {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date, and back (Howard Hinnant's algorithms).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years start in March here, so January and February belong to the year before and a leap day
    // comes last. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
    // 135080 - 719468 gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so 9 is December and 10 is January, which also moves the
    // year on by one below.
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Division truncates toward zero, so a negative inexact quotient is lowered by one: -1 ms
    // gives day -1, 1969-12-31, not day 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

Scheduler::TimerId ManualScheduler::add(double ms, double interval, std::function<void()> fn) {
    const TimerId id = nextId_++;
    timers_.emplace(id, Timer{now_ + ms, interval, std::move(fn)});
    return id;
}

Scheduler::TimerId ManualScheduler::setTimeout(double ms, std::function<void()> fn) {
    return add(ms, 0, std::move(fn));
}

Scheduler::TimerId ManualScheduler::setInterval(double ms, std::function<void()> fn) {
    // An interval of 0 marks a one-shot timer, so a repeat of 0 ms or less becomes 1 ms; it keeps
    // repeating and advance() still reaches its end.
    return add(ms, ms > 0 ? ms : 1, std::move(fn));
}

void ManualScheduler::cancel(TimerId id) {
    timers_.erase(id);
}

void ManualScheduler::advance(double ms) {
    const double end = now_ + ms;
    for (;;) {
        // The earliest due timer; ties go to the one set first (the lower id).
        auto next = timers_.end();
        double due = std::numeric_limits<double>::infinity();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due < due) due = it->second.due, next = it;
        }
        if (next == timers_.end() || due > end) break;
        now_ = due;
        auto fn = next->second.fn;  // a copy: the callback may cancel its own timer
        if (next->second.interval > 0) {
            // The map is updated before the callback runs, so the callback may cancel or add
            // timers. One it adds that falls due by `end` fires in this same call.
            next->second.due += next->second.interval;
        } else {
            timers_.erase(next);
        }
        fn();
    }
    now_ = end;
}

ManualClock::ManualClock(CivilDate today) {
    setToday(today);
}

void ManualClock::setToday(CivilDate date) {
    // Noon, so that moving by whole days never lands on a day boundary.
    epochMs_ = daysFromCivil(date.year, date.month, date.day) * 86'400'000 + 43'200'000;
}

CivilDate ManualClock::localDate(std::int64_t epochMs) const {
    return civilFromDays(floorDiv(epochMs, 86'400'000));
}

StoredText MemoryStorage::read(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return {};
    if (failReads) return {std::nullopt, true};
    return {it->second, false};
}

bool MemoryStorage::write(std::string_view key, std::string_view text) {
    if (failWrites) return false;
    ++writes;
    values[std::string(key)] = std::string(text);
    return true;
}

bool MemoryStorage::remove(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return true;
    // Only an existing value can fail to be removed; a missing key has already succeeded.
    if (failRemoves) return false;
    values.erase(it);
    return true;
}

std::optional<std::string> MemoryStorage::preserve(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return std::string();
    if (failPreserve) return std::nullopt;
    const std::string base = std::string(key) + ".unreadable";
    std::string target = base;
    // Takes the first free name, so an earlier value set aside is not overwritten.
    for (int n = 2; values.contains(target); ++n) target = base + "-" + std::to_string(n);
    values[target] = it->second;
    values.erase(std::string(key));
    return target;
}

std::vector<std::string> MemoryStorage::keptAside(std::string_view key) const {
    const std::string base = std::string(key) + ".unreadable";
    std::vector<std::string> kept;
    for (const auto& [name, text] : values) {
        if (name.starts_with(base)) kept.push_back(name);
    }
    return kept;
}

ChosenRead MemoryFiles::read(const std::string& path, std::size_t limit) {
    ++reads;
    const auto it = files.find(path);
    if (it == files.end() || unreadable.contains(path)) return {};
    // A file of exactly `limit` bytes is still read.
    if (it->second.size() > limit) return {ChosenRead::Status::tooLarge, {}};
    return {ChosenRead::Status::ok, it->second};
}

bool MemoryFiles::write(const std::string& path, std::string_view bytes) {
    if (failWrites) return false;
    ++writes;
    files[path] = std::string(bytes);
    return true;
}

}  // namespace zv
