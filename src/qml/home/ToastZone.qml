import QtQuick
import Zentavo

// Notices stacked at the top centre, newest last; each fades and slides up when it leaves.
Column {
    id: zone
    objectName: "toast-zone"
    spacing: 8
    z: 70

    Repeater {
        model: AppShell.toasts
        Rectangle {
            id: toast
            required property string icon
            required property string message
            required property bool out
            anchors.horizontalCenter: parent.horizontalCenter
            width: row.implicitWidth + 32
            height: row.implicitHeight + 20
            radius: 12
            color: Theme.surface2
            border.width: 1
            border.color: Theme.border
            opacity: out ? 0 : 1
            transform: Translate { y: toast.out ? -8 : 0 }
            Behavior on opacity { enabled: !AppShell.reducedMotion; NumberAnimation { duration: 300 } }
            Row {
                id: row
                anchors.centerIn: parent
                spacing: 10
                Text { objectName: "t-ic"; text: toast.icon; textFormat: Text.PlainText; font.family: Theme.fontEmoji; font.pixelSize: 16 }
                Text {
                    objectName: "t-msg"
                    text: toast.message
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: 14
                    color: Theme.text
                }
            }
        }
    }
}
