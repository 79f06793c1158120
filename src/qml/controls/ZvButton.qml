import QtQuick
import QtQuick.Controls.Basic
import Zentavo

// A text button with an optional icon: `primary` (accent fill) or ghost (surface fill).
AbstractButton {
    id: button
    property bool primary: false
    property string iconName
    property string textKey
    property string titleKey
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: 40
    implicitWidth: row.implicitWidth + 36
    ToolTip.visible: hovered && titleKey !== ""
    ToolTip.text: I18n.lookup(I18n.s, titleKey)
    ToolTip.delay: 500
    Accessible.name: textKey !== "" ? I18n.lookup(I18n.s, textKey) : I18n.lookup(I18n.s, titleKey)

    background: Rectangle {
        radius: 12
        color: button.primary ? (button.hovered ? Qt.lighter(Theme.accent, 1.08) : Theme.accent)
                              : Theme.surface
        border.width: button.primary ? 0 : 1
        border.color: button.hovered ? Theme.borderStrong : Theme.border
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
        implicitWidth: row.implicitWidth
        Row {
            id: row
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.pressed ? 1 : 0
            spacing: 8
            IconShape {
                visible: button.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 17
                height: 17
                name: button.iconName
                color: label.color
            }
            Text {
                id: label
                visible: button.textKey !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.lookup(I18n.s, button.textKey)
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: Math.round(14.5)
                font.weight: 500
                color: button.primary ? Theme.textOnAccent : Theme.text
            }
        }
    }
}
