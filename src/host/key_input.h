#pragma once
// Window key events to the core: the native scan code becomes the position-based key code, the
// produced character comes from the event's text, and the modifiers ride along. Keys the core
// takes for typing are consumed before anything else in the window sees them.

#include <QObject>

namespace zv::host {

class CoreHost;

class KeyInput final : public QObject {
    Q_OBJECT
public:
    explicit KeyInput(CoreHost& host, QObject* parent = nullptr) : QObject(parent), host_(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CoreHost& host_;
};

}  // namespace zv::host
