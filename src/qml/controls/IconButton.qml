import QtQuick
import QtQuick.Controls.Basic
import Zentavo

// A 38 × 38 button holding one icon; its hover title is a string key.
AbstractButton {
    id: button
    property string iconName
    property string titleKey
    property real iconSize: 20
    property bool mirrorIcon: false
    implicitWidth: 38
    implicitHeight: 38
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    ToolTip.visible: hovered && titleKey !== ""
    ToolTip.text: I18n.lookup(I18n.s, titleKey)
    ToolTip.delay: 500
    Accessible.name: I18n.lookup(I18n.s, titleKey)

    background: Rectangle {
        radius: 11
        color: button.hovered ? Theme.surface : "transparent"
        border.width: 1
        border.color: button.hovered ? Theme.border : "transparent"
        Behavior on color { enabled: !AppShell.reducedMotion; ColorAnimation { duration: 180 } }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: Theme.radiusS
            color: "transparent"
            border.width: 2
            border.color: Theme.focus
            visible: button.visualFocus
        }
    }
    contentItem: Item {
        IconShape {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            name: button.iconName
            mirrored: button.mirrorIcon
            strokeWidth: 1.7
            color: button.hovered ? Theme.text : Theme.textDim
        }
    }
}
