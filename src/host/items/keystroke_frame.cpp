#include "host/items/keystroke_frame.h"

#include <QQuickWindow>
#include <chrono>

namespace zv::host {
namespace {
// About one frame at 60 Hz: longer than any keystroke's frame takes here.
constexpr auto FALLBACK = std::chrono::milliseconds(16);
}  // namespace

KeystrokeFrame& KeystrokeFrame::instance() {
    static KeystrokeFrame frame;
    return frame;
}

KeystrokeFrame::KeystrokeFrame() {
    fallback_.setSingleShot(true);
    fallback_.setInterval(FALLBACK);
    connect(&fallback_, &QTimer::timeout, this, &KeystrokeFrame::release);
}

void KeystrokeFrame::attach(QQuickWindow* window) {
    if (window_) disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    // Queued: the held updates run once the frame's pixels have been handed to the display, not
    // inside the frame's own emission.
    if (window_)
        connect(window_, &QQuickWindow::frameSwapped, this, &KeystrokeFrame::release,
                Qt::QueuedConnection);
}

void KeystrokeFrame::keystroke() {
    if (!window_) return;
    holding_ = true;
    fallback_.start();
}

void KeystrokeFrame::afterKeystroke(QObject* owner, std::function<void()> update) {
    if (!holding_) {
        update();
        return;
    }
    held_.emplace_back(owner, std::move(update));
}

void KeystrokeFrame::release() {
    holding_ = false;
    fallback_.stop();
    // An update may ask for more; those run at once now, since nothing is held any more.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [owner, update] : held) {
        if (owner) update();
    }
}

}  // namespace zv::host
