#include "app/storage_notices.h"

#include "i18n/strings.h"

namespace zv {
namespace {

// A path reads left to right in every interface: between two left-to-right marks it stays one
// left-to-right run inside a right-to-left notice, its leading slash included.
std::string leftToRight(const std::string& path) {
    return "\u200E" + path + "\u200E";
}

}  // namespace

StorageNotices::StorageNotices(Store& store, Shell& shell, Scheduler& scheduler)
    : store_(store), shell_(shell), scheduler_(scheduler) {
    // The notices live as long as the store (both belong to the same App).
    store.saveFailed.add([this] { saveFailed(); });
    store.unreadableFound.add(
        [this](const std::string& path) { notice("toast.unreadable", path); });
    store.movedAside.add([this](const std::string& path) { notice("toast.keptAside", path); });
    store.eraseFailed.add([this] { shell_.toast(t(shell_.uiLang(), "toast.eraseFailed"), ICON); });
}

void StorageNotices::saveFailed() {
    const double now = scheduler_.nowMs();
    if (lastShownMs_ && now - *lastShownMs_ < INTERVAL_MS) return;
    lastShownMs_ = now;
    shell_.toast(t(shell_.uiLang(), "toast.saveFailed"), ICON);
}

void StorageNotices::erased() {
    const std::vector<std::string> kept = store_.keptAside();
    if (kept.empty()) return;
    // The newest copies, one per line.
    std::string lines = t(shell_.uiLang(), "toast.erasedKeptAside");
    const std::size_t first = kept.size() > MAX_PATHS_NAMED ? kept.size() - MAX_PATHS_NAMED : 0;
    if (first > 0) lines += "\n\u2026";
    for (std::size_t i = first; i < kept.size(); ++i) lines += '\n' + leftToRight(kept[i]);
    shell_.toast(std::move(lines), ICON, PATH_HOLD_MS);
}

void StorageNotices::notice(std::string_view key, const std::string& path) {
    // The path on a line of its own, so that it keeps its own direction in every language.
    shell_.toast(t(shell_.uiLang(), key) + '\n' + leftToRight(path), ICON, PATH_HOLD_MS);
}

}  // namespace zv
