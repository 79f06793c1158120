#pragma once
// Interface texts for QML: `s` maps every string key to its text in the interface language and is
// replaced whole on a language change, so every bound text refreshes at once. A key the tables
// lack shows as the key itself.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include "host/bridge/bridge.h"

namespace zv::host {

class I18nBridge final : public Bridge, public SingletonInstance<I18nBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON
    Q_PROPERTY(QVariantMap s READ strings NOTIFY stringsChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit I18nBridge(QObject* parent) : Bridge(parent) {}

    QVariantMap strings() const { return strings_; }
    // Bindings pass `s` in, so that they are evaluated again when the language changes.
    Q_INVOKABLE QString lookup(const QVariantMap& strings, const QString& key) const;
    // A unit after a count, in the grammatical number the count asks for ("10 دقائق").
    Q_INVOKABLE QString unit(const QVariantMap& strings, const QString& key, double n) const;

Q_SIGNALS:
    void stringsChanged();

private:
    void attach(App& app) override;
    void sync() override { refresh(); }
    void refresh();
    QString lang_;
    QVariantMap strings_;
};

}  // namespace zv::host
