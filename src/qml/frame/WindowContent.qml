import QtQuick
import QtQuick.Window
import Zentavo
import Zentavo.Host

// Everything in the window above the page: a thin band, the top bar and the shown screen, with
// the overlay, the settings panel, the result dialog and the toasts layered above (z 40, 50, 60,
// 70; the test menu is 30). Mirrored right to left from this one place: everything below is
// placed by inline start and end. The window loads it once its first frame is on screen.
//
// The keyboard focus starts in the practice text and is never left nowhere: a screen that opens
// takes it on its back button (without a ring; Tab goes on from there), going home gives it back to what held it
// before, and whenever the view holding it goes away it goes to what is in front (the list of
// shortcuts, the result dialog, the panel, else the shown screen). Escape with nothing left to
// close brings it back to the practice text.
Item {
    id: root
    LayoutMirroring.enabled: Shell.rtl
    LayoutMirroring.childrenInherit: true

    ScaleShortcuts {}
    // What held the focus on the home screen when another screen was shown.
    property Item homeFocus: null
    function page(screen) {
        if (screen === "lessons") return lessonsLoader.item
        if (screen === "progress") return progressLoader.item
        return null
    }
    function usable(item) {
        if (!item || !item.enabled) return false
        for (let p = item; p; p = p.parent) {
            if (!p.visible) return false
        }
        return true
    }
    // Whether the focus is on no view: nowhere, on something hidden, or on what holds the views
    // (the window, a loader: nothing that Tab stops at).
    function lost(item) {
        if (!item || !usable(item) || !item.activeFocusOnTab) return true
        for (let p = root; p; p = p.parent) {
            if (p === item) return true
        }
        return false
    }
    // Puts the focus on what is in front, when nothing there holds it.
    function settleFocus() {
        if (Shell.shortcutsShown || Shell.resultOpen || Shell.panelOpen) return  // they take it
        if (screenPending || !lost(Window.activeFocusItem)) return
        const shown = page(Shell.screen)
        if (Shell.screen === "home") home.typingTarget.forceActiveFocus()
        else if (shown) shown.takeFocus()
    }
    property string shownScreen: "home"
    // Between a change of screen and the turn of the event loop that places the focus for it.
    property bool screenPending: false
    Connections {
        target: Shell
        function onScreenChanged() {
            const from = root.shownScreen
            root.shownScreen = Shell.screen
            if (from === Shell.screen) return
            if (from === "home") root.homeFocus = root.Window.activeFocusItem
            root.screenPending = true
            Qt.callLater(function () {
                root.screenPending = false
                if (Shell.screen === "home") {
                    // A new run that came with the way home (Ctrl+N) has put it in the text.
                    if (root.lost(root.Window.activeFocusItem)) {
                        if (root.usable(root.homeFocus)) root.homeFocus.forceActiveFocus()
                        else home.typingTarget.forceActiveFocus()
                    }
                    root.homeFocus = null
                } else if (!Shell.panelOpen && !Shell.resultOpen && !Shell.shortcutsShown) {
                    const shown = root.page(Shell.screen)
                    if (shown) shown.takeFocus()
                }
            })
        }
    }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(root.settleFocus) }
    }
    Component.onCompleted: home.typingTarget.forceActiveFocus()
    // Escape that closed nothing (the home screen, nothing open): back to the practice text.
    Keys.onEscapePressed: function (event) {
        if (Shell.screen === "home") home.typingTarget.forceActiveFocus()
        event.accepted = true
    }

    DecoStrip {
        id: deco
        objectName: "deco-strip"
        width: parent.width
        windowHeight: Window.height
    }

    TopBar {
        id: topbar
        objectName: "topbar"
        anchors.top: deco.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        windowHeight: Window.height
    }

    HomeScreen {
        id: home
        objectName: "screen-home"
        visible: Shell.screen === "home"
        anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        windowWidth: Window.width
        windowHeight: Window.height
    }

    // Built the first time they are shown, then kept: the bindings leave `active` true. (A flag
    // set from onLoaded and read by `active` would be a binding loop.) By address rather than as
    // inline components: a component names its types, and the engine reads every file and
    // import under them when this file is built, though nothing of them is shown yet.
    Loader {
        id: lessonsLoader
        active: false
        Binding on active {
            when: Shell.screen === "lessons"
            value: true
            restoreMode: Binding.RestoreNone
        }
        anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        source: "LessonsPage.qml"
    }

    Loader {
        id: progressLoader
        active: false
        Binding on active {
            when: Shell.screen === "progress"
            value: true
            restoreMode: Binding.RestoreNone
        }
        anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        source: "ProgressPage.qml"
    }

    // Dims the window under the settings panel; a press on it closes the panel.
    Overlay {
        objectName: "overlay"
        anchors.fill: parent
        z: 40
    }

    // Built the first time it opens, then kept (the binding leaves `active` true when the panel
    // closes); by address, as the screens above. The Loader covers the window.
    Loader {
        active: false
        Binding on active {
            when: Shell.panelOpen
            value: true
            restoreMode: Binding.RestoreNone
        }
        anchors.fill: parent
        z: 50
        source: "SettingsLayer.qml"
    }

    // Built the first time a run's result is shown, then kept, as the settings layer above.
    Loader {
        active: false
        Binding on active {
            when: Shell.resultOpen
            value: true
            restoreMode: Binding.RestoreNone
        }
        anchors.fill: parent
        z: 60
        source: "ResultLayer.qml"
    }

    // The list of shortcuts (F1): built the first time it opens, then kept, as the panel.
    Loader {
        active: false
        Binding on active {
            when: Shell.shortcutsShown
            value: true
            restoreMode: Binding.RestoreNone
        }
        anchors.fill: parent
        z: 65
        source: "ShortcutsDialog.qml"
    }

    ToastZone {
        onToastShown: function (message) { announcer.say(message) }
        anchors.top: parent.top
        anchors.topMargin: Theme.px(16)
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Announcer { id: announcer }
}
