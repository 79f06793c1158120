#include "host/key_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "host/core_host.h"
#include "host/items/keystroke_frame.h"
#include "keyboard/scan_codes.h"

namespace zv::host {
namespace {

// macOS gives Qt no usable scan code, so the virtual key is looked up there instead.
std::string_view codeOf(const QKeyEvent& key) {
#if defined(Q_OS_WIN)
    return codeFromNative(NativeKeys::windows, key.nativeScanCode());
#elif defined(Q_OS_MACOS)
    return codeFromNative(NativeKeys::mac, key.nativeVirtualKey());
#else
    return codeFromNative(NativeKeys::x11, key.nativeScanCode());
#endif
}

// A menu or another popup that holds the focus lives in the window's popup layer; it closes on
// Escape itself and takes the keys while open.
bool inPopup(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickOverlay")) return true;
    }
    return false;
}

bool isButton(const QQuickItem* item) {
    return item && item->inherits("QQuickAbstractButton");
}

bool isActivateKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Enter presses a focused button as Space does (the toolkit's buttons take Space only): the
// button gets a Space press and release of its own, so a switch toggles and a choice is made.
void pressWithSpace(QQuickItem* button) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &down);
    QCoreApplication::sendEvent(button, &up);
}

bool holds(const QQuickItem* scope, const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item == scope) return true;
    }
    return false;
}

// The innermost view around `item` that keeps the keyboard focus while open (its `keepsFocus`
// property is true: the settings panel, the result dialog, the list of shortcuts).
QQuickItem* keeperOf(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->property("keepsFocus").toBool()) return item;
    }
    return nullptr;
}

// Tab past the last view of a keeper comes back to its first, Shift+Tab before the first to the
// last: the first (last) is where stepping the other way from the focused view leaves it. True
// when the focus wrapped; otherwise Tab goes its ordinary way.
bool wrapTab(QQuickItem* focused, bool forward) {
    QQuickItem* keeper = keeperOf(focused);
    if (!keeper) return false;
    QQuickItem* next = focused->nextItemInFocusChain(forward);
    if (!next || holds(keeper, next)) return false;
    QQuickItem* end = focused;
    for (int n = 0; n < 2000; ++n) {
        QQuickItem* step = end->nextItemInFocusChain(!forward);
        if (!step || step == focused || !holds(keeper, step)) break;
        end = step;
    }
    end->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
    // Keys that belong to the focused view rather than to the run or the window: Tab at the end
    // of a view that keeps the focus, Space and Enter on a focused button (a menu's entries too),
    // and whatever else a popup holding the focus takes.
    auto* window = qobject_cast<QQuickWindow*>(watched);
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (focused && plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier;
        if (wrapTab(focused, !back)) return true;
    }
    if (isButton(focused) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (key->key() == Qt::Key_Space) return false;
        if (isActivateKey(*key)) {
            if (!key->isAutoRepeat()) pressWithSpace(focused);
            return true;
        }
    }
    if (inPopup(focused)) return false;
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
