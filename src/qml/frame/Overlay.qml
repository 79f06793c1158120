import QtQuick
import Zentavo
import Zentavo.Host

// Dims the window under the settings panel; a press on it closes the panel. It takes presses
// and wheel turns only while open.
Rectangle {
    color: "black"
    readonly property bool open: Shell.uiLocked
    opacity: open ? 0.45 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !Motion.reduced
        NumberAnimation { duration: Motion.layerMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
    }
    MouseArea {
        anchors.fill: parent
        enabled: parent.open
        acceptedButtons: Qt.AllButtons
        onClicked: Shell.pressOverlay()
        onWheel: function (wheel) { wheel.accepted = true }
    }
}
