#include "host/bridge/heatmap_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"
#include "text/utf.h"

namespace zv::host {

void HeatmapBridge::attach(App& app) {
    app.heatmap.changed.add([this] { sync(); });
}

void HeatmapBridge::sync() {
    const App& app = host()->app();
    const Lang lang = app.shell.uiLang();
    empty_ = app.heatmap.empty();
    lang_ = qs(langCode(lang));
    heat_.clear();
    // The rates of the board's own keys, as the core tinted them; the board dims the rest.
    for (const KeyView& key : app.heatmap.board()) {
        if (!key.heatShare) continue;
        const auto rate = rateFor(app.store.data, lang, key.base);
        if (rate) heat_.insert(qs(text::toUtf8(key.base)), *rate);
    }
    weakEnabled_ = app.heatmap.buttonEnabled();
    Q_EMIT changed();
}

void HeatmapBridge::practiseWeak() {
    if (host()) app().heatmap.practiseWeak();
}

}  // namespace zv::host
