pragma Singleton
import QtQuick

// The shell as the controls see it, with every property writable by a test.
QtObject {
    property string screen: "home"
    property bool panelOpen: false
    property bool resultOpen: false
    property bool uiLocked: panelOpen || resultOpen
    property bool rtl: false
    property bool reducedMotion: false
    property int streak: 0
    property ListModel toasts: ListModel {}
    property var opened: []

    function showScreen(id) { screen = id }
    function openPanel() { panelOpen = true }
    function closePanel() { panelOpen = false }
    function pressOverlay() { panelOpen = false; resultOpen = false }
    function openExternal(url) { opened = opened.concat([url]); return true }
}
