import QtQuick
import QtQuick.Window
import Zentavo

// The window: a thin band, the top bar and the shown screen, with the overlay, the result dialog
// and the toasts layered above. Mirrored right to left from this one place.
Window {
    id: window
    objectName: "main"
    width: 1100
    height: 760
    minimumWidth: 720
    minimumHeight: 560
    x: Math.round((Screen.width - width) / 2)
    y: Math.round((Screen.height - height) / 2)
    visible: true
    title: "Zentavo — Orvanta"
    color: Theme.bg

    Item {
        id: root
        anchors.fill: parent
        LayoutMirroring.enabled: AppShell.rtl
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: deco
            objectName: "deco-strip"
            width: parent.width
            height: window.height <= 660 ? 5 : 7
            color: Theme.accent
        }

        TopBar {
            id: topbar
            objectName: "topbar"
            anchors.top: deco.bottom
            width: parent.width
            windowHeight: window.height
        }

        HomeScreen {
            objectName: "screen-home"
            visible: AppShell.screen === "home"
            anchors { top: topbar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            windowWidth: window.width
            windowHeight: window.height
        }

        Repeater {
            model: [{ id: "lessons", title: "lessons.title" }, { id: "progress", title: "progress.title" }]
            Item {
                objectName: "screen-" + modelData.id
                visible: AppShell.screen === modelData.id
                anchors { top: topbar.bottom; bottom: root.bottom; left: root.left; right: root.right }
                Row {
                    objectName: "screen-head"
                    x: Math.min(48, Math.max(16, window.width * 0.04))
                    y: 14
                    spacing: 12
                    IconButton {
                        objectName: "btn-back"
                        iconName: "back"
                        titleKey: "nav.back"
                        mirrorIcon: AppShell.rtl
                        onClicked: AppShell.showScreen("home")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: I18n.lookup(I18n.s, modelData.title)
                        textFormat: Text.PlainText
                        font.family: Theme.fontUi
                        font.pixelSize: 22
                        font.bold: true
                        color: Theme.text
                    }
                }
            }
        }

        Rectangle {
            objectName: "overlay"
            anchors.fill: parent
            z: 40
            color: "black"
            opacity: AppShell.uiLocked ? 0.45 : 0
            visible: opacity > 0
            Behavior on opacity { enabled: !AppShell.reducedMotion; NumberAnimation { duration: 250 } }
            MouseArea { anchors.fill: parent; onClicked: AppShell.pressOverlay() }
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
