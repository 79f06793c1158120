/*
 * Keeps the interface language's texts in one map for QML. refresh() runs on boot and on
 * appearance changes, builds a full new map and swaps it in, so that one signal updates the
 * bindings. lookup() reads the map it is given, while unit() and percent() ask the core's current
 * language.
 */
#include "host/bridge/i18n_bridge.h"

#include "host/core_host.h"
#include "i18n/direction.h"
#include "i18n/numbers.h"
#include "i18n/strings.h"

namespace zv::host {
void I18nBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] {
        host_->app().shell.changed.add([this](Shell::Change change) {
            if (change == Shell::Change::appearance) refresh();
        });
    });
    connect(host, &CoreHost::booted, this, &I18nBridge::refresh);
}

void I18nBridge::refresh() {
    const Lang lang = host_->app().shell.uiLang();
    const QString code = QString::fromUtf8(langCode(lang).data());
    // An appearance change may leave the language as it was; the emptiness test lets the first
    // call through.
    if (code == lang_ && !strings_.isEmpty()) return;
    lang_ = code;
    QVariantMap map;
    for (const StringEntry& entry : stringTable(lang)) {
        // Every text runs in the interface's direction, whatever letter it opens with.
        const std::string text = inDirection(lang, std::string(entry.text));
        map.insert(QString::fromUtf8(entry.key.data(), static_cast<qsizetype>(entry.key.size())),
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    strings_ = std::move(map);
    Q_EMIT stringsChanged();
}

QString I18nBridge::lookup(const QVariantMap& strings, const QString& key) const {
    const auto it = strings.constFind(key);
    return it == strings.constEnd() ? key : it->toString();
}

QString I18nBridge::unit(const QVariantMap& strings, const QString& key, double n) const {
    // Before a host is set there is no language to count in, so the text comes unadjusted from the
    // map.
    if (!host_) return lookup(strings, key);
    return QString::fromStdString(unitAfter(host_->app().shell.uiLang(), key.toStdString(), n));
}

QString I18nBridge::percent(const QVariantMap&, const QString& number) const {
    const Lang lang = host_ ? host_->app().shell.uiLang() : Lang::ug;
    return QString::fromStdString(percentText(lang, number.toStdString()));
}

}  // namespace zv::host
