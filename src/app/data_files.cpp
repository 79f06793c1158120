#include "app/data_files.h"

#include <cstdio>

#include "i18n/numbers.h"
#include "i18n/strings.h"
#include "progress/history_csv.h"

namespace zv {
namespace {

// A path reads left to right in every interface: between two left-to-right marks it stays one
// left-to-right run inside a right-to-left notice, its leading slash included.
std::string leftToRight(const std::string& text) {
    return "\u200E" + text + "\u200E";
}

// The document's text exactly as Store::save writes it.
std::string documentText(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool sameDate(const CivilDate& a, const CivilDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Seconds since local midnight. The clock gives only the local date of a moment, so midnight is
// found as the earliest whole second back from now that still has today's date: within the last
// 26 hours (a day lasts 23 to 25), and dates only grow, so a binary search finds it.
std::int64_t secondsSinceMidnight(const CalendarClock& clock) {
    const std::int64_t now = clock.epochMs();
    const CivilDate today = clock.localDate(now);
    std::int64_t before = -26 * 3600, within = 0;  // seconds from now: another day, today
    while (within - before > 1) {
        const std::int64_t mid = before + (within - before) / 2;
        (sameDate(clock.localDate(now + mid * 1000), today) ? within : before) = mid;
    }
    return -within;
}

}  // namespace

DataFiles::DataFiles(Store& store, Shell& shell, Storage& storage, CalendarClock& clock,
                     ChosenFiles& files)
    : store_(store), shell_(shell), storage_(storage), clock_(clock), files_(files) {}

std::string DataFiles::historyFileName() const {
    return "zentavo-history-" + shell_.todayStr() + ".csv";
}

std::string DataFiles::backupFileName() const {
    return "zentavo-" + shell_.todayStr() + ".json";
}

std::string DataFiles::keepKey() const {
    const CivilDate d = clock_.localDate(clock_.epochMs());
    const std::int64_t s = secondsSinceMidnight(clock_);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", d.year, d.month, d.day,
                  static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    const std::string base = std::string(Store::KEY) + ".before-restore-" + stamp;
    // Never over an earlier copy: two restores within a second get -2, -3 …
    std::string key = base;
    for (int n = 2;; ++n) {
        const StoredText there = storage_.read(key);
        if (!there.text && !there.failed) return key;
        key = base + "-" + std::to_string(n);
    }
}

void DataFiles::notice(std::string_view key, const std::string& path, bool done) {
    // The path on a line of its own, so that it keeps its own direction in every language.
    shell_.toast(t(shell_.uiLang(), key) + '\n' + leftToRight(path), done ? ICON_DONE : ICON_FAILED,
                 PATH_HOLD_MS);
}

DataResult DataFiles::exportHistory(const std::string& path) {
    if (!files_.write(path, historyCsv(store_.data))) {
        notice("toast.exportFailed", path, false);
        return {false, "writeFailed"};
    }
    notice("toast.historyExported", path, true);
    return {true, {}};
}

DataResult DataFiles::backup(const std::string& path) {
    if (!files_.write(path, documentText(store_.data))) {
        notice("toast.backupFailed", path, false);
        return {false, "writeFailed"};
    }
    notice("toast.backedUp", path, true);
    return {true, {}};
}

std::optional<CheckedBackup> DataFiles::check(const std::string& path, std::string* error) {
    const ChosenRead read = files_.read(path, MAX_BACKUP_BYTES);
    if (read.status == ChosenRead::Status::unreadable) {
        notice("toast.restoreUnreadable", path, false);
        *error = "unreadable";
        return std::nullopt;
    }
    if (read.status == ChosenRead::Status::tooLarge) {
        notice("toast.restoreTooLarge", path, false);
        *error = "tooLarge";
        return std::nullopt;
    }
    BackupCheck checked = checkBackup(read.bytes);
    if (checked.backup) return std::move(checked.backup);
    switch (checked.problem) {
        case BackupProblem::notJson:
            notice("toast.restoreNotJson", path, false);
            *error = "notJson";
            break;
        case BackupProblem::notObject:
            notice("toast.restoreNotObject", path, false);
            *error = "notObject";
            break;
        case BackupProblem::otherShape:
            notice("toast.restoreOtherShape", path, false);
            *error = "otherShape";
            break;
    }
    return std::nullopt;
}

RestorePreview DataFiles::inspect(const std::string& path) {
    std::string error;
    std::optional<CheckedBackup> checked = check(path, &error);
    if (!checked) return {{false, error}, {}};
    return {{true, {}}, std::move(checked->summary)};
}

std::string DataFiles::summaryText(const BackupSummary& summary) const {
    const Lang lang = shell_.uiLang();
    const auto count = [&](std::size_t n) { return numberText(lang, static_cast<double>(n)); };
    const std::string runs = count(summary.runs), days = count(summary.days),
                      texts = count(summary.texts), achievements = count(summary.achievements);
    // A day written with digits and hyphens reads left to right in every interface.
    const std::string day = summary.newestDay.empty() ? "\u2014" : leftToRight(summary.newestDay);
    return t(lang, "settings.restoreSummary",
             {{"runs", runs},
              {"days", days},
              {"texts", texts},
              {"achievements", achievements},
              {"day", day}});
}

DataResult DataFiles::restore(const std::string& path) {
    std::string error;
    std::optional<CheckedBackup> checked = check(path, &error);
    if (!checked) return {false, error};

    // The learner's document as it stands, beside the data file, before anything replaces it:
    // a wrong restore is undone by restoring that copy.
    const std::string key = keepKey();
    if (!storage_.write(key, documentText(store_.data))) {
        notice("toast.restoreKeepFailed", storage_.locationOf(Store::KEY), false);
        return {false, "keepFailed"};
    }
    Json previous = std::move(store_.data);
    store_.data = std::move(checked->document);
    if (!store_.save()) {
        // The next boot would read the old document from the disk: put it back in memory too,
        // and take away the copy, so that a failed restore leaves nothing behind.
        store_.data = std::move(previous);
        storage_.remove(key);
        notice("toast.restoreSaveFailed", storage_.locationOf(Store::KEY), false);
        return {false, "saveFailed"};
    }
    if (onRestored) onRestored(storage_.locationOf(key));
    return {true, {}};
}

void DataFiles::restored(const std::string& keptPath) {
    notice("toast.restored", keptPath, true);
}

}  // namespace zv
