import QtQuick
import Zentavo
import Zentavo.Host

// A labelled switch: the label at the start, the switch at the end, at least 14 apart. A click
// anywhere on the row toggles it. `switchName` names the switch itself (set-sound-on ...).
Item {
    id: row
    property string textKey
    property string text: I18n.lookup(I18n.s, textKey)
    property alias checked: sw.checked
    property alias switchName: sw.objectName
    readonly property alias control: sw
    // Emitted on a user's toggle only, not when `checked` is set from outside.
    signal toggled(bool on)

    implicitWidth: label.implicitWidth + 14 + sw.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, sw.implicitHeight) + Theme.px(14)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            sw.toggle()
            sw.toggled()
        }
    }
    Text {
        id: label
        anchors.left: parent.left
        anchors.right: sw.left
        anchors.rightMargin: Theme.px(14)
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontUi
        font.pixelSize: Theme.px(14)
        color: Theme.text
    }
    ZvSwitch {
        id: sw
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onToggled: row.toggled(checked)
        Accessible.name: row.text
    }
}
