#pragma once
// Window key and pointer events to the core: the native scan code becomes the position-based key
// code, the produced character comes from the event's text, and the modifiers ride along. Keys the
// core takes for typing are consumed before anything else in the window sees them. Space and Enter
// on a focused button press the button instead, and a popup holding the focus (an input's edit
// menu) has every key to itself, Escape included, so that it closes before the panel under it.
// A view whose `keepsFocus` property is true (an open panel or dialog) keeps Tab and Shift+Tab
// inside: past its last control the focus comes back to its first.

#include <QObject>
#include <functional>

namespace zv::host {

class CoreHost;

class KeyInput final : public QObject {
    Q_OBJECT
public:
    // `gesture` runs first on every key and pointer press: the key sounds open their output on
    // the learner's first gesture, never before.
    KeyInput(CoreHost& host, std::function<void()> gesture, QObject* parent = nullptr)
        : QObject(parent), host_(host), gesture_(std::move(gesture)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CoreHost& host_;
    std::function<void()> gesture_;
};

}  // namespace zv::host
