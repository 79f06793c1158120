/*
 * Builds the map of interface texts for the shell's current language and swaps it in whole.
 * Appearance changes and sync() both lead to refresh(), which rebuilds only when needed; lookup()
 * and unit() then serve single texts to bindings.
 */
#include "host/bridge/i18n_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/direction.h"
#include "i18n/numbers.h"
#include "i18n/strings.h"

namespace zv::host {
void I18nBridge::attach(App& app) {
    app.shell.changed.add([this](Shell::Change change) {
        if (change == Shell::Change::appearance) refresh();
    });
}

void I18nBridge::refresh() {
    const Lang lang = app().shell.uiLang();
    const QString code = qs(langCode(lang));
    // An appearance change need not be a change of language, and a needless signal would evaluate
    // every bound text again. An empty map is rebuilt even for the same language.
    if (code == lang_ && !strings_.isEmpty()) return;
    lang_ = code;
    QVariantMap map;
    for (const StringEntry& entry : stringTable(lang)) {
        // Every text runs in the interface's direction, whatever letter it opens with.
        const std::string text = inDirection(lang, std::string(entry.text));
        map.insert(qs(entry.key), qs(text));
    }
    strings_ = std::move(map);
    Q_EMIT stringsChanged();
}

QString I18nBridge::lookup(const QVariantMap& strings, const QString& key) const {
    const auto it = strings.constFind(key);
    return it == strings.constEnd() ? key : it->toString();
}

QString I18nBridge::unit(const QVariantMap& strings, const QString& key, double n) const {
    // Without a host there is no language to count in, so the plain text or the key stands in.
    if (!host()) return lookup(strings, key);
    return qs(unitAfter(app().shell.uiLang(), key.toStdString(), n));
}

}  // namespace zv::host
