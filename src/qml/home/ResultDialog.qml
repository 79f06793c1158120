import QtQuick
import QtQuick.Controls.Basic
import Zentavo

// The result dialog: a full-window layer above the overlay holding the card. A press outside
// the card does nothing; the buttons or Escape close it.
Item {
    id: layer
    visible: AppShell.resultOpen
    z: 60

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Rectangle {
        id: card
        objectName: "result-card"
        anchors.centerIn: parent
        width: Math.min(440, layer.width - 40)
        height: content.implicitHeight + 56
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        Column {
            id: content
            anchors.centerIn: parent
            width: card.width - 56
            spacing: 16

            Text {
                objectName: "result-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: I18n.lookup(I18n.s, Result.titleKey)
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: 22
                font.bold: true
                color: Theme.text
            }
            Row {
                objectName: "result-stars"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Result.starCount > 0
                spacing: 8
                Repeater {
                    model: Result.starCount
                    Text {
                        text: "★"
                        font.pixelSize: 30
                        color: index < Result.starsLit ? Theme.accent : Theme.border
                    }
                }
            }
            Grid {
                objectName: "result-grid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                spacing: 8
                Repeater {
                    model: [
                        { value: Result.wpm, key: "stats.wpm" },
                        { value: Result.acc, key: "stats.acc" },
                        { value: Result.errors, key: "stats.errors" },
                        { value: Result.time, key: "stats.time" }
                    ]
                    Rectangle {
                        width: (content.width - 24) / 4
                        height: 64
                        radius: Theme.radiusS
                        color: Theme.surface2
                        Column {
                            anchors.centerIn: parent
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData.value
                                textFormat: Text.PlainText
                                font.family: Theme.fontLatin
                                font.bold: true
                                font.pixelSize: 20
                                color: Theme.text
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: I18n.lookup(I18n.s, modelData.key)
                                textFormat: Text.PlainText
                                font.family: Theme.fontUi
                                font.pixelSize: 11
                                color: Theme.textDim
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "result-record"
                visible: Result.record
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "🏆 " + I18n.lookup(I18n.s, "result.record")
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: 14
                color: Theme.accent
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                ZvButton { objectName: "btn-result-again"; textKey: "result.again"; onClicked: Result.again() }
                ZvButton {
                    objectName: "btn-result-next"
                    visible: Result.nextShown
                    primary: true
                    textKey: Result.nextKey
                    onClicked: Result.next()
                }
            }
        }
    }
}
