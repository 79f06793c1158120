#pragma once
// The timed-test button's menu for QML: whether it is shown, and what the button, a press
// outside and the duration buttons do. The state is the core's (the Escape chain reads it).

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "host/bridge/singleton_instance.h"

namespace zv::host {

class CoreHost;

class TimedTestBridge final : public QObject, public SingletonInstance<TimedTestBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimedTest)
    QML_SINGLETON
    Q_PROPERTY(bool menuShown READ menuShown NOTIFY menuShownChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit TimedTestBridge(QObject* parent) : QObject(parent) {}
    void setHost(CoreHost* host);

    bool menuShown() const;

    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void pressOutside();
    Q_INVOKABLE void choose(int minutes);

Q_SIGNALS:
    void menuShownChanged();

private:
    CoreHost* host_ = nullptr;
    bool shown_ = false;
};

}  // namespace zv::host
