#include "host/bridge/i18n_bridge.h"

#include "host/core_host.h"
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
    if (code == lang_ && !strings_.isEmpty()) return;
    lang_ = code;
    QVariantMap map;
    for (const StringEntry& entry : stringTable(lang)) {
        map.insert(QString::fromUtf8(entry.key.data(), static_cast<qsizetype>(entry.key.size())),
                   QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    }
    strings_ = std::move(map);
    Q_EMIT stringsChanged();
}

QString I18nBridge::lookup(const QVariantMap& strings, const QString& key) const {
    const auto it = strings.constFind(key);
    return it == strings.constEnd() ? key : it->toString();
}

}  // namespace zv::host
