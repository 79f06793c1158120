#include "host/key_input.h"

#include <QKeyEvent>

#include "host/core_host.h"
#include "host/items/keystroke_frame.h"
#include "keyboard/scan_codes.h"

namespace zv::host {
namespace {

std::string_view codeOf(const QKeyEvent& key) {
#if defined(Q_OS_WIN)
    return codeFromNative(NativeKeys::windows, key.nativeScanCode());
#elif defined(Q_OS_MACOS)
    return codeFromNative(NativeKeys::mac, key.nativeVirtualKey());
#else
    return codeFromNative(NativeKeys::x11, key.nativeScanCode());
#endif
}

}  // namespace

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        gesture_();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyRelease) {
        // Ends the on-screen key's dip; the release of an auto-repeat is no release.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) host_.app().handleKeyRelease(codeOf(*key));
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    gesture_();
    KeystrokeFrame::instance().keystroke();
    auto* key = static_cast<QKeyEvent*>(event);
    const std::string_view code = codeOf(*key);
    const QByteArray text = key->text().toUtf8();
    const Qt::KeyboardModifiers mods = key->modifiers();
    const KeyPress press{code,
                         std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                         mods.testFlag(Qt::ShiftModifier),
                         mods.testFlag(Qt::ControlModifier),
                         mods.testFlag(Qt::AltModifier),
                         mods.testFlag(Qt::MetaModifier)};
    // Escape runs the Escape chain even without a known scan code (a remote desktop, say).
    if (code.empty() && key->key() == Qt::Key_Escape) {
        return host_.app().handleKeyPress(KeyPress{"Escape", {}, false, false, false, false});
    }
    return host_.app().handleKeyPress(press);
}

}  // namespace zv::host
