import QtQuick
import Zentavo
import Zentavo.Host

// The four totals as stat cards in equal columns: best speed, total time, total characters,
// sessions.
Item {
    id: totals
    objectName: "progress-totals"
    property bool narrow: false
    property real windowHeight: 760
    readonly property real gap: Theme.px(narrow ? 7 : 10)
    readonly property real cardWidth: (width - 3 * gap) / 4
    implicitHeight: 2 + cards.implicitHeight + 14

    Row {
        id: cards
        y: 2
        spacing: totals.gap
        Repeater {
            model: Stats.totals
            delegate: Rectangle {
                id: card
                required property string value
                required property string labelKey
                required property int index
                objectName: "progress-total-" + index
                width: totals.cardWidth
                implicitHeight: column.implicitHeight + 2 * Theme.scaled(Math.min(12, Math.max(6, totals.windowHeight * 0.012)))
                height: implicitHeight
                radius: Theme.radius
                color: Theme.surface
                border.width: 1
                border.color: Theme.border
                Accessible.role: Accessible.StaticText
                Accessible.name: label.text + ": " + card.value

                Shadow {
                    anchors.fill: parent
                    z: -1
                    radius: card.radius
                }

                Column {
                    id: column
                    anchors.centerIn: parent
                    width: parent.width - 8
                    Text {
                        objectName: card.objectName + "-value"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: card.value
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontFigures
                        font.bold: true
                        font.pixelSize: Theme.px(20)
                        // A fixed line: words from the taller Arabic-script face (the total time)
                        // leave the four cards one height.
                        lineHeight: Theme.px(25)
                        lineHeightMode: Text.FixedHeight
                        color: Theme.text
                    }
                    Text {
                        id: label
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: I18n.lookup(I18n.s, card.labelKey)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textSm
                        color: Theme.textDim
                    }
                }
            }
        }
    }
}
