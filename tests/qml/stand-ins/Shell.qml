pragma Singleton
import QtQuick
import Zentavo.Testing

// The shell as the views see it, with every property writable by a test.
QtObject {
    property string screen: "home"
    property bool panelOpen: false
    property bool resultOpen: false
    property bool shortcutsShown: false
    property bool uiLocked: panelOpen || resultOpen || shortcutsShown
    property bool rtl: false
    property bool reducedMotion: false
    property int streak: 0
    property ToastModel toasts: ToastModel {}

    function showScreen(id) { Calls.record("Shell.showScreen", arguments); screen = id }
    function openPanel() { panelOpen = true }
    function closePanel() { panelOpen = false }
    function closeShortcuts() { shortcutsShown = false }
    function pressOverlay() { panelOpen = false; resultOpen = false }
    function openExternal(url) { Calls.record("Shell.openExternal", arguments); return true }
}
