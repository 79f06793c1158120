import QtQuick
import QtQuick.Controls.Basic
import Zentavo

// A 38 × 38 button holding one icon of the icon table; its hover title is a string key. At rest
// only the icon shows; under the pointer it gets the surface fill and a hairline.
AbstractButton {
    id: button
    property string iconName
    property string titleKey
    property bool mirrorIcon: false
    implicitWidth: 38
    implicitHeight: 38
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    ZvToolTip {
        visible: button.hovered && button.titleKey !== ""
        text: I18n.lookup(I18n.s, button.titleKey)
    }
    Accessible.name: I18n.lookup(I18n.s, titleKey)

    background: Rectangle {
        radius: 11
        color: button.hovered ? Theme.surface : "transparent"
        border.width: 1
        border.color: button.hovered ? Theme.border : "transparent"
        Behavior on color {
            enabled: !Motion.reduced
            ColorAnimation { duration: Motion.fadeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
        }
        Behavior on border.color {
            enabled: !Motion.reduced
            ColorAnimation { duration: Motion.fadeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
        }
        FocusRing { control: button }
    }
    contentItem: Item {
        IconShape {
            id: shape
            anchors.centerIn: parent
            name: button.iconName
            mirrored: button.mirrorIcon
            color: button.hovered ? Theme.text : Theme.textDim
            Behavior on color {
                enabled: !Motion.reduced
                ColorAnimation { duration: Motion.fadeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            }
        }
    }
}
