import QtQuick
import QtQuick.Window
import Zentavo

// The window: a thin band, the top bar and the shown screen, with the overlay, the settings
// panel, the result dialog and the toasts layered above (z 40, 50, 60, 70; the test menu is 30).
// Mirrored right to left from this one place: everything below is placed by inline start and end.
Window {
    id: window
    objectName: "main"
    width: 1100
    height: 760
    minimumWidth: 720
    minimumHeight: 560
    // Centred at start only: the first assignment below ends the binding, so a moved window
    // stays where the learner put it when it is resized.
    x: Math.round((Screen.width - width) / 2)
    y: Math.round((Screen.height - height) / 2)
    Component.onCompleted: { x = x; y = y }
    visible: true
    title: "Zentavo — Orvanta"
    color: Theme.bg

    // Every transition of the shared controls follows the system's reduced-motion preference.
    Binding { target: Motion; property: "reduced"; value: AppShell.reducedMotion }

    // The page colour and the theme's glows, fixed to the window under everything.
    PageBackground {
        objectName: "page-background"
        anchors.fill: parent
    }

    Item {
        id: root
        anchors.fill: parent
        LayoutMirroring.enabled: AppShell.rtl
        LayoutMirroring.childrenInherit: true

        DecoStrip {
            id: deco
            objectName: "deco-strip"
            width: parent.width
            windowHeight: window.height
        }

        TopBar {
            id: topbar
            objectName: "topbar"
            anchors.top: deco.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            windowHeight: window.height
        }

        HomeScreen {
            objectName: "screen-home"
            visible: AppShell.screen === "home"
            anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            windowWidth: window.width
            windowHeight: window.height
        }

        LessonsScreen {
            objectName: "screen-lessons"
            visible: AppShell.screen === "lessons"
            anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            windowWidth: window.width
        }

        ProgressScreen {
            objectName: "screen-progress"
            visible: AppShell.screen === "progress"
            anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            windowWidth: window.width
        }

        // Dims the window under the settings panel; a press on it closes the panel.
        Overlay {
            objectName: "overlay"
            anchors.fill: parent
            z: 40
        }

        SettingsPanel {
            z: 50
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            windowWidth: window.width
            windowHeight: window.height
        }

        ResultDialog {
            objectName: "result-modal"
            anchors.fill: parent
        }

        ToastZone {
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
