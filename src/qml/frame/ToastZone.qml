import QtQuick
import Zentavo
import Zentavo.Host

// Notices stacked at the top centre in order of arrival, the oldest on top. A toast comes in from
// 14 above, slightly small and transparent; leaving (`out`), it fades while rising 12. The shell
// removes it once the fade is over. The zone takes no presses; the toasts do.
Column {
    id: zone
    objectName: "toast-zone"
    property var model: Shell.toasts
    // A long notice (one naming a file's path) wraps rather than running past the window.
    property real maxMessageWidth: parent ? Math.max(200, parent.width - 140) : 600
    spacing: Theme.px(8)
    z: 70
    // A toast came in: the window hands it to the screen reader's announcer.
    signal toastShown(string message)

    Repeater {
        model: zone.model
        delegate: Item {
            id: slot
            required property string icon
            required property string message
            required property bool out
            objectName: "toast"
            // Readable where it stands; the announcer tells it (politely) as it comes.
            Accessible.role: Accessible.StaticText
            Accessible.name: message
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            implicitWidth: toast.width
            implicitHeight: toast.height
            width: implicitWidth
            height: implicitHeight

            // Where the toast stands against its place: entering from above, leaving upwards.
            property real shift: 0
            property real grow: 1

            MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

            Item {
                id: toast
                objectName: "toast-body"
                width: row.implicitWidth + 2 * 18 + 2
                height: row.implicitHeight + 2 * 10 + 2
                y: slot.shift
                scale: slot.grow
                Shadow { anchors.fill: parent; radius: Math.min(height / 2, 20) }
                Rectangle {
                    anchors.fill: parent
                    radius: Math.min(height / 2, 20)
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.border
                }
                Row {
                    id: row
                    anchors.centerIn: parent
                    spacing: Theme.px(8)
                    Text {
                        objectName: "t-ic"
                        visible: slot.icon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        rightPadding: Theme.px(2)
                        text: slot.icon
                        textFormat: Text.PlainText
                        lineHeight: 1
                        font.family: Theme.fontEmoji
                        font.pixelSize: Theme.px(16)
                    }
                    Text {
                        objectName: "t-msg"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, zone.maxMessageWidth)
                        text: slot.message
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.px(14)
                        color: Theme.text
                    }
                }
            }

            Component.onCompleted: {
                if (!out) zone.toastShown(message)
                if (out) {
                    slot.opacity = 0  // already leaving when it was first drawn
                    return
                }
                if (Motion.reduced) return
                slot.opacity = 0
                slot.shift = -14
                slot.grow = 0.97
                enter.start()
            }
            ParallelAnimation {
                id: enter
                NumberAnimation { target: slot; property: "opacity"; to: 1; duration: Motion.toastInMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.toastEnter }
                NumberAnimation { target: slot; property: "shift"; to: 0; duration: Motion.toastInMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.toastEnter }
                NumberAnimation { target: slot; property: "grow"; to: 1; duration: Motion.toastInMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.toastEnter }
            }
            onOutChanged: {
                if (!out) return
                enter.stop()
                slot.grow = 1
                if (Motion.reduced) {
                    slot.opacity = 0
                    slot.shift = 0
                    return
                }
                leave.start()
            }
            ParallelAnimation {
                id: leave
                NumberAnimation { target: slot; property: "opacity"; to: 0; duration: Motion.toastOutMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
                NumberAnimation { target: slot; property: "shift"; to: -12; duration: Motion.toastOutMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            }
        }
    }
}
