import QtQuick
import Zentavo
import Zentavo.Host

// One stage: its title and star count on one baseline, then the grid of its lesson cards with
// as many columns as fit (150 wide at least, 132 in narrow windows), sharing the width.
Column {
    id: section
    objectName: "stage-sec"
    required property int stage
    required property string titleKey
    required property string count
    required property var cards
    property bool narrow: false
    property bool rtlKeys: false
    spacing: Theme.px(10)
    bottomPadding: Theme.px(22)

    Item {
        objectName: "stage-head"
        width: section.width
        height: Math.max(title.height, countText.height)
        Text {
            id: title
            Accessible.role: Accessible.Heading
            Accessible.name: text + " " + section.count
            anchors.left: parent.left
            width: Math.min(implicitWidth, parent.width - countText.implicitWidth - 10)
            elide: Text.ElideRight
            text: I18n.lookup(I18n.s, section.titleKey)
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(15)
            color: Theme.text
        }
        Text {
            id: countText
            objectName: "stage-count"
            anchors.right: parent.right
            anchors.baseline: title.baseline
            // In a right-to-left page the count reads from the right, as the page does.
            text: (Shell.rtl ? "\u200F" : "") + section.count
            textFormat: Text.PlainText
            font.family: Theme.fontFigures
            font.pixelSize: Theme.textMd
            color: Theme.textFaint
        }
    }

    Grid {
        id: grid
        objectName: "lesson-grid"
        readonly property real gap: Theme.px(section.narrow ? 8 : 10)
        readonly property real minColumn: Theme.px(section.narrow ? 132 : 150)
        readonly property real cellWidth: (width - (columns - 1) * gap) / columns
        width: section.width
        columns: Math.max(1, Math.floor((width + gap) / (minColumn + gap)))
        spacing: gap
        Repeater {
            model: section.cards
            LessonCard {
                width: grid.cellWidth
                columns: grid.columns
                rtlKeys: section.rtlKeys
            }
        }
    }
}
