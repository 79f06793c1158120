#pragma once
// Saves again while the document is dirty. A save that failed (a full disk, a folder made
// read-only for a while) leaves changes that only memory holds; without another save they would
// be lost at quit if the learner did nothing more. So a failed save starts a timer that saves
// every RETRY_MS until a save reaches storage, whoever makes it.

#include "core/platform.h"
#include "core/store.h"

namespace zv {

class SaveRetry {
public:
    static constexpr double RETRY_MS = 30'000;

    SaveRetry(Store& store, Scheduler& scheduler);
    ~SaveRetry();
    SaveRetry(const SaveRetry&) = delete;
    SaveRetry& operator=(const SaveRetry&) = delete;

    // Saves now when the document is dirty (at quit); true when nothing is left unsaved.
    bool flush();

private:
    void saveFailed();
    void retry();

    Store& store_;
    Scheduler& scheduler_;
    Scheduler::TimerId timer_ = 0;
};

}  // namespace zv
