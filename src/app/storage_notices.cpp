#include "app/save_notice.h"

#include "i18n/strings.h"

namespace zv {

SaveFailureNotice::SaveFailureNotice(Store& store, Shell& shell, Scheduler& scheduler)
    : shell_(shell), scheduler_(scheduler) {
    // The notice lives as long as the store (both belong to the same App).
    store.saveFailed.add([this] { saveFailed(); });
}

void SaveFailureNotice::saveFailed() {
    const double now = scheduler_.nowMs();
    if (lastShownMs_ && now - *lastShownMs_ < INTERVAL_MS) return;
    lastShownMs_ = now;
    shell_.toast(t(shell_.uiLang(), "toast.saveFailed"), ICON);
}

}  // namespace zv
