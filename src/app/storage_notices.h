#pragma once
// Tells the learner when their progress could not be saved. The store keeps the document in
// memory and writes all of it at the next save; the learner hears of the failure by a toast, at
// most once a minute while saves keep failing, so a full disk does not bury the window in notices.

#include <optional>

#include "core/platform.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

class SaveFailureNotice {
public:
    static constexpr double INTERVAL_MS = 60'000;
    static constexpr const char* ICON = "\u26A0";  // ⚠

    SaveFailureNotice(Store& store, Shell& shell, Scheduler& scheduler);
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

private:
    void saveFailed();

    Shell& shell_;
    Scheduler& scheduler_;
    std::optional<double> lastShownMs_;
};

}  // namespace zv
