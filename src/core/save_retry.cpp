#include "core/save_retry.h"

namespace zv {

SaveRetry::SaveRetry(Store& store, Scheduler& scheduler) : store_(store), scheduler_(scheduler) {
    // Both belong to the same App; the retry goes first.
    store.saveFailed.add([this] { saveFailed(); });
}

SaveRetry::~SaveRetry() {
    scheduler_.cancel(timer_);
}

bool SaveRetry::flush() {
    if (store_.dirty()) store_.save();
    return !store_.dirty();
}

void SaveRetry::saveFailed() {
    if (timer_ == 0) timer_ = scheduler_.setInterval(RETRY_MS, [this] { retry(); });
}

void SaveRetry::retry() {
    // Another save may have reached storage since; then there is nothing left to write.
    if (store_.dirty()) store_.save();
    if (store_.dirty()) return;
    scheduler_.cancel(timer_);
    timer_ = 0;
}

}  // namespace zv
