#pragma once
// What the learner is told about the stored document, as toasts:
//  - a save that failed, at most once a minute while saves keep failing, so a full disk does not
//    bury the window in notices (the store keeps the document and saves it again);
//  - a stored document that exists but cannot be read, with where it lies, and later where the
//    first save moved it;
//  - an erase that could not remove the document, and after an erase where the copies of
//    unreadable documents are still kept.
// Notices that name a path stay PATH_HOLD_MS, long enough to read it.

#include <optional>
#include <string>

#include "core/platform.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

class StorageNotices {
public:
    static constexpr double INTERVAL_MS = 60'000;
    static constexpr double PATH_HOLD_MS = 12'000;
    static constexpr const char* ICON = "\u26A0";  // ⚠
    // At most this many kept paths are named after an erase; an ellipsis stands for the rest.
    static constexpr std::size_t MAX_PATHS_NAMED = 3;

    StorageNotices(Store& store, Shell& shell, Scheduler& scheduler);
    StorageNotices(const StorageNotices&) = delete;
    StorageNotices& operator=(const StorageNotices&) = delete;

    // Right after the boot that follows an erase: where unreadable documents are still kept.
    void erased();

private:
    void saveFailed();
    void notice(std::string_view key, const std::string& path);

    Store& store_;
    Shell& shell_;
    Scheduler& scheduler_;
    std::optional<double> lastShownMs_;
};

}  // namespace zv
