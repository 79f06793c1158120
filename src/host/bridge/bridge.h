#pragma once
// The base of every QML singleton over the core. The host is handed over once, before the first
// boot; each boot (the first, and the fresh App after an erase) calls `attach` before the App
// boots, so that the bridge observes the new modules before boot changes them, and `sync` after.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "host/bridge/singleton_instance.h"

namespace zv {
class App;
}

namespace zv::host {

class CoreHost;

class Bridge : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    void setHost(CoreHost* host);

protected:
    explicit Bridge(QObject* parent) : QObject(parent) {}

    // Null until setHost: the getters then answer with their defaults.
    CoreHost* host() const { return host_; }
    // The current App; only once a host is set.
    App& app() const;

    // Hooks the new App's observers (the order of registration is the order of the handlers).
    virtual void attach(App&) {}
    // Brings the bridge in line with the booted App.
    virtual void sync() {}

private:
    CoreHost* host_ = nullptr;
};

}  // namespace zv::host
