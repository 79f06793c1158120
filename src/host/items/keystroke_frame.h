#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QQuickWindow;

namespace zv::host {

// Puts a keystroke's own pixels first. The letter a key types goes into the very next frame;
// what the key changes besides (the on-screen key, the finger guide, the live figures) is
// brought up to date right after that frame is on screen, so that the keystroke's frame walks,
// paints and sends less. Outside a keystroke every update runs at once.
class KeystrokeFrame final : public QObject {
    Q_OBJECT
public:
    static KeystrokeFrame& instance();

    // The window whose frames end a keystroke; until one is attached nothing is held back.
    void attach(QQuickWindow* window);
    // A key event is about to be handled: updates asked for until its frame is shown wait.
    void keystroke();
    // Runs `update` now, or after the pending keystroke's frame. `owner` going first drops it.
    void afterKeystroke(QObject* owner, std::function<void()> update);

private:
    KeystrokeFrame();
    void release();

    QPointer<QQuickWindow> window_;
    bool holding_ = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> held_;
    // A key that changes no pixel draws no frame; its held updates then go a moment later.
    QTimer fallback_;
};

}  // namespace zv::host
