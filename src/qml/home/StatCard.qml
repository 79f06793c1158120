import QtQuick
import Zentavo
import Zentavo.Host

// One live statistic: a bold value over its caption.
Rectangle {
    id: card
    property string value
    property string captionKey
    property bool accented: false
    property real windowHeight: 760
    property bool compactWidth: false
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    implicitHeight: column.implicitHeight + 2 * Theme.scaled(Math.min(12, Math.max(6, windowHeight * 0.012)))
    Accessible.role: Accessible.StaticText
    Accessible.name: I18n.lookup(I18n.s, captionKey) + ": " + value

    // The theme's elevation, under the card.
    Shadow {
        anchors.fill: parent
        z: -1
        radius: card.radius
    }

    Column {
        id: column
        anchors.centerIn: parent
        Text {
            objectName: card.objectName + "-value"
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.value
            textFormat: Text.PlainText
            font.family: Theme.fontFigures
            font.bold: true
            font.pixelSize: Theme.scaled(Math.min(26, Math.max(20, card.windowHeight * 0.03))) * Theme.textScale
            lineHeight: 1.25
            color: card.accented ? Theme.accent : Theme.text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.lookup(I18n.s, card.captionKey)
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(card.compactWidth ? 11 : 12)
            color: Theme.textDim
        }
    }
}
