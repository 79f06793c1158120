import QtQuick
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// A toggle: a 40 × 22 pill track with a 16 disc knob. Off, the knob rests 2 inside the track's
// start edge; on, 20 from it. The start edge follows the writing direction (the knob is anchored,
// so the root's mirroring puts it on the right when off in right-to-left layouts). The toolkit's
// switch, so that it reads as a toggle with its state; Space and Enter flip it.
T.Switch {
    id: control
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitWidth: Theme.px(40)
    implicitHeight: Theme.px(22)
    padding: 0

    readonly property real knobOffset: Theme.px(checked ? 20 : 2)

    background: Rectangle {
        objectName: "switch-track"
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.surface2
        border.width: 1
        border.color: control.checked ? Theme.accent : Theme.borderStrong
        ColorFade on color { duration: Motion.switchMs }
        ColorFade on border.color { duration: Motion.switchMs }
        FocusRing { control: control }
    }

    contentItem: Item {
        Rectangle {
            id: knob
            objectName: "switch-knob"
            width: Theme.px(16)
            height: Theme.px(16)
            radius: Theme.px(8)
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            // Measured inside the 1-pixel outline.
            anchors.leftMargin: 1 + control.knobOffset
            color: control.checked ? Theme.textOnAccent : Theme.textDim
            Behavior on anchors.leftMargin {
                enabled: !Motion.reduced
                NumberAnimation { duration: Motion.switchMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            }
            ColorFade on color { duration: Motion.switchMs }
        }
    }
}
