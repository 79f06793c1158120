/*
 * Copies the core's heat board into properties for QML on each change and on boot. sync() rebuilds
 * the rate map from nothing, so letters that lost their rate disappear, and emits once all fields
 * are set. practiseWeak() only passes the click on, and does nothing before setHost().
 */
#include "host/bridge/heatmap_bridge.h"

#include "host/core_host.h"
#include "text/utf.h"

namespace zv::host {

void HeatmapBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] { host_->app().heatmap.changed.add([this] { sync(); }); });
    connect(host, &CoreHost::booted, this, [this] { sync(); });
}

void HeatmapBridge::sync() {
    const App& app = host_->app();
    const Lang lang = app.shell.uiLang();
    empty_ = app.heatmap.empty();
    lang_ = QString::fromLatin1(langCode(lang).data(), static_cast<int>(langCode(lang).size()));
    heat_.clear();
    // The rates of the board's own keys, as the core tinted them; the board dims the rest.
    for (const KeyView& key : app.heatmap.board()) {
        if (!key.heatShare) continue;
        const auto rate = rateFor(app.store.data, lang, key.base);
        // A key without a rate stays out of the map.
        if (rate) heat_.insert(QString::fromStdString(text::toUtf8(key.base)), *rate);
    }
    weakEnabled_ = app.heatmap.buttonEnabled();
    Q_EMIT changed();
}

void HeatmapBridge::practiseWeak() {
    if (host_) host_->app().heatmap.practiseWeak();
}

}  // namespace zv::host
