import QtQuick
import Zentavo
import Zentavo.Host

// The message of a view that has nothing to show: centred, with `gap` of space above and below.
Item {
    id: message
    objectName: "empty-msg"
    property real gap: 48
    property string textKey: "progress.empty"
    implicitHeight: label.implicitHeight + 2 * gap
    Text {
        id: label
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: I18n.lookup(I18n.s, message.textKey)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: Theme.fontUi
        font.pixelSize: Theme.px(14)
        color: Theme.textDim
    }
}
