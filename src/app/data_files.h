#pragma once
// The learner's data in files of their own choosing, for the settings panel's "Your data"
// section and the diagnostic hook:
//  - the history exported as CSV (progress/history_csv.h);
//  - a backup: the whole live document, written as the store saves it;
//  - a restore: a backup checked (core/backup_check.h) and summed up for the question before it,
//    then, once confirmed, the learner's current document kept beside the data file, the
//    backup conformed by the loader's rules put in its place, saved the safe way the store
//    saves, and the interface booted afresh over it.
// Every outcome is told in a toast in the interface language, naming the file. A refusal, and a
// restore whose copy or save fails, changes nothing: not the document, not a file.

#include <cstddef>
#include <functional>
#include <string>

#include "core/backup_check.h"
#include "core/platform.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

// What one action came to. `error` is a fixed id when it failed: "unreadable", "tooLarge",
// "notJson", "notObject", "otherShape" (the file to restore), "writeFailed" (the export or
// backup file), "keepFailed" (the copy of the current document), "saveFailed" (the restored
// document).
struct DataResult {
    bool ok = false;
    std::string error;
};

// A backup's check before the question: what it holds, or why it is refused.
struct RestorePreview {
    DataResult result;
    BackupSummary summary;  // when result.ok
};

// Chosen files for a core without a host: nothing can be read or written.
class NoChosenFiles final : public ChosenFiles {
public:
    ChosenRead read(const std::string&, std::size_t) override { return {}; }
    bool write(const std::string&, std::string_view) override { return false; }
};

class DataFiles {
public:
    // A backup holds one document, which the store reads up to 64 MiB; a file to restore may be
    // half that: anything larger is not a backup of ours.
    static constexpr std::size_t MAX_BACKUP_BYTES = std::size_t{32} << 20;
    static constexpr double PATH_HOLD_MS = 12'000;
    static constexpr const char* ICON_DONE = "\u2714";    // ✔
    static constexpr const char* ICON_FAILED = "\u26A0";  // ⚠

    DataFiles(Store& store, Shell& shell, Storage& storage, CalendarClock& clock,
              ChosenFiles& files);
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;

    // Names the file dialogs start with, from the calendar's day: zentavo-history-2026-12-16.csv
    // and zentavo-2026-12-16.json.
    std::string historyFileName() const;
    std::string backupFileName() const;

    DataResult exportHistory(const std::string& path);
    DataResult backup(const std::string& path);

    // Reads and checks a file to restore; a refusal is toasted. Changes nothing.
    RestorePreview inspect(const std::string& path);
    // The summary as the question shows it, in the interface language.
    std::string summaryText(const BackupSummary& summary) const;
    // The confirmed restore: reads and checks the file again (it may have changed since the
    // question), keeps the current document, replaces and saves it, then asks for a fresh boot
    // through `onRestored`. A refusal or failure is toasted and changes nothing.
    DataResult restore(const std::string& path);
    // Called with where the earlier document was kept, once the restored one is saved: the host
    // boots the interface afresh and hands that path to the new App's restored().
    std::function<void(const std::string& keptPath)> onRestored;
    // In the App booted over the restored document: says so, and where the earlier one is kept.
    void restored(const std::string& keptPath);

    // The storage key of the copy a restore keeps: zv-data.before-restore-20261216-101502
    // (zv-data.before-restore-20261216-101502.json on disk), beside the data file.
    std::string keepKey() const;

private:
    std::optional<CheckedBackup> check(const std::string& path, std::string* error);
    void notice(std::string_view key, const std::string& path, bool done);

    Store& store_;
    Shell& shell_;
    Storage& storage_;
    CalendarClock& clock_;
    ChosenFiles& files_;
};

}  // namespace zv
