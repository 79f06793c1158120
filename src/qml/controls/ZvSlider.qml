import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// A range control: a 4-high pill track in the firm line colour and a 16 disc thumb in the accent
// with a 2 rim in the surface colour. The thumb grows by 12 % while the pointer is on it.
Slider {
    id: control
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    snapMode: Slider.SnapAlways
    padding: 0
    implicitWidth: Theme.px(172)
    implicitHeight: Theme.px(20)
    // The range under the names screen readers read it by (the toolkit's accessibility reads
    // these, not `from` and `to`).
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    background: Rectangle {
        objectName: "slider-track"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: Theme.px(4)
        radius: Theme.px(2)
        color: Theme.borderStrong
        FocusRing { control: control; anchors.topMargin: -10; anchors.bottomMargin: -10 }
    }

    handle: Item {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: Theme.px(16)
        height: Theme.px(16)
        HoverHandler { id: thumbHover }
        Shadow {
            anchors.fill: thumb
            radius: Theme.px(8)
            scale: thumb.scale
        }
        Rectangle {
            id: thumb
            objectName: "slider-thumb"
            anchors.fill: parent
            radius: Theme.px(8)
            color: Theme.accent
            border.width: 2
            border.color: Theme.surface
            scale: thumbHover.hovered ? 1.12 : 1
            Behavior on scale {
                enabled: !Motion.reduced
                NumberAnimation { duration: Motion.brightnessMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            }
        }
    }
}
