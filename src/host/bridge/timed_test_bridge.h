#pragma once
// The timed-test button's menu for QML: whether it is shown, and what the button, a press
// outside and the duration buttons do. The state is the core's (the Escape chain reads it).

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "host/bridge/bridge.h"

namespace zv::host {

class TimedTestBridge final : public Bridge, public SingletonInstance<TimedTestBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimedTest)
    QML_SINGLETON
    Q_PROPERTY(bool menuShown READ menuShown NOTIFY menuShownChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit TimedTestBridge(QObject* parent) : Bridge(parent) {}

    bool menuShown() const;

    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void pressOutside();
    Q_INVOKABLE void choose(int minutes);

Q_SIGNALS:
    void menuShownChanged();

private:
    void attach(App& app) override;
    void sync() override;

    bool shown_ = false;
};

}  // namespace zv::host
