#pragma once
// The heat-map tab for QML: whether there is anything to show, the letters' miss rates for the
// passive board, and the weak-letter drill's button. The core's heat board decides all of it.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "host/bridge/bridge.h"

namespace zv::host {

class HeatmapBridge final : public Bridge, public SingletonInstance<HeatmapBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Heatmap)
    QML_SINGLETON
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString lang READ lang NOTIFY changed)
    // A letter's text to its miss rate from 0 to 1, for the passive board's heat.
    Q_PROPERTY(QVariantMap heat READ heat NOTIFY changed)
    Q_PROPERTY(bool weakEnabled READ weakEnabled NOTIFY changed)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit HeatmapBridge(QObject* parent) : Bridge(parent) {}

    bool empty() const { return empty_; }
    QString lang() const { return lang_; }
    QVariantMap heat() const { return heat_; }
    bool weakEnabled() const { return weakEnabled_; }

    Q_INVOKABLE void practiseWeak();

Q_SIGNALS:
    void changed();

private:
    void attach(App& app) override;
    void sync() override;

    bool empty_ = true;
    QString lang_;
    QVariantMap heat_;
    bool weakEnabled_ = false;
};

}  // namespace zv::host
