import QtQuick
import QtQuick.Layouts
import Zentavo
import Zentavo.Host

// The newest runs first, one row each: date, language chip, mode (hidden when narrow), speed and
// accuracy, laid out in the interface's direction.
Column {
    id: list
    objectName: "history-list"
    Accessible.role: Accessible.List
    Accessible.name: I18n.lookup(I18n.s, "progress.tab.history")
    property bool narrow: false
    bottomPadding: Theme.px(24)

    EmptyMessage {
        visible: Stats.historyEmpty
        width: list.width
    }

    Repeater {
        model: Stats.history
        delegate: Item {
            id: row
            required property string date
            required property string langText
            required property string modeText
            required property string wpm
            required property string acc
            required property string spoken
            objectName: "h-row"
            Accessible.role: Accessible.ListItem
            Accessible.name: spoken
            width: list.width
            implicitHeight: items.implicitHeight + 16 + 1

            RowLayout {
                id: items
                anchors.left: parent.left
                anchors.right: parent.right
                y: 8
                spacing: Theme.px(12)
                Text {
                    objectName: "h-date"
                    text: row.date
                    textFormat: Text.PlainText
                    font.family: Theme.fontFigures
                    font.pixelSize: Theme.textLg
                    color: Theme.textDim
                    Layout.alignment: Qt.AlignVCenter
                }
                Rectangle {
                    objectName: "h-lang"
                    implicitWidth: langLabel.implicitWidth + 22
                    implicitHeight: langLabel.implicitHeight + 6
                    radius: height / 2
                    color: Theme.chipBg
                    border.width: 1
                    border.color: Theme.border
                    Layout.alignment: Qt.AlignVCenter
                    Text {
                        id: langLabel
                        anchors.centerIn: parent
                        text: row.langText
                        textFormat: Text.PlainText
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textMd
                        color: Theme.textDim
                    }
                }
                Text {
                    objectName: "h-mode"
                    visible: !list.narrow
                    text: row.modeText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.textLg
                    color: Theme.textFaint
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    objectName: "h-wpm"
                    text: row.wpm
                    textFormat: Text.PlainText
                    font.family: Theme.fontFigures
                    font.pixelSize: Theme.textLg
                    font.bold: true
                    color: Theme.text
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    objectName: "h-acc"
                    text: row.acc
                    textFormat: Text.PlainText
                    font.family: Theme.fontFigures
                    font.pixelSize: Theme.textLg
                    color: Theme.textDim
                    Layout.alignment: Qt.AlignVCenter
                }
                // With the mode hidden the items keep together at the inline start.
                Item {
                    visible: list.narrow
                    Layout.fillWidth: true
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.border
            }
        }
    }
}
