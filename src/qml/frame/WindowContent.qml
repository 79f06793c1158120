import QtQuick
import QtQuick.Window
import Zentavo
import Zentavo.Host

// Everything in the window above the page: a thin band, the top bar and the shown screen, with
// the overlay, the settings panel, the result dialog and the toasts layered above (z 40, 50, 60,
// 70; the test menu is 30). Mirrored right to left from this one place: everything below is
// placed by inline start and end. The window loads it once its first frame is on screen.
Item {
    id: root
    LayoutMirroring.enabled: Shell.rtl
    LayoutMirroring.childrenInherit: true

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

    ResultDialog {
        objectName: "result-modal"
        anchors.fill: parent
    }

    ToastZone {
        onToastShown: function (message) { announcer.say(message) }
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Announcer { id: announcer }
}
