import QtQuick
import Zentavo
import Zentavo.Host

// The awards tab: the daily-goal box (the ring with today's minutes, the goal's title, count and
// done line, and the streak block at the end edge) above the grid of the eight achievements.
Column {
    id: tab
    // Compact width: the grid takes narrower columns and smaller gaps.
    property bool narrow: false
    property real windowHeight: 760
    readonly property bool compactHeight: windowHeight > 0 && windowHeight <= 660
    width: parent ? parent.width : 0

    Item { width: 1; height: 2 }

    Rectangle {
        id: goalBox
        objectName: "goal-box"
        readonly property real padV: Theme.px(tab.compactHeight ? 10 : 14)
        readonly property real padH: Theme.px(tab.compactHeight ? 16 : 20)
        readonly property real gap: Theme.px(tab.compactHeight ? 14 : 18)
        width: tab.width
        height: content.height + 2 * padV
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.border

        Shadow {
            anchors.fill: parent
            z: -1
            radius: goalBox.radius
        }

        Item {
            id: content
            x: goalBox.padH
            y: goalBox.padV
            width: goalBox.width - 2 * goalBox.padH
            height: Math.max(ring.height, info.implicitHeight, streak.implicitHeight)

            GoalRing {
                id: ring
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                size: tab.compactHeight ? Theme.scaled(Math.max(76, Math.min(104, tab.windowHeight * 0.13)))
                                        : Theme.scaled(Math.max(88, Math.min(120, tab.windowHeight * 0.15)))
                ratio: Awards.ratio
                figure: Awards.minutes
                Accessible.role: Accessible.ProgressBar
                Accessible.name: I18n.lookup(I18n.s, "awards.goalTitle") + ": " + count.text
                Accessible.description: Awards.done ? I18n.lookup(I18n.s, "awards.goalDone") : ""
            }

            Column {
                id: info
                objectName: "goal-info"
                anchors.left: ring.right
                anchors.leftMargin: goalBox.gap
                anchors.right: streak.left
                anchors.rightMargin: goalBox.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.px(3)

                Text {
                    objectName: "goal-title"
                    width: parent.width
                    text: I18n.lookup(I18n.s, "awards.goalTitle")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(15)
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    id: count
                    objectName: "goal-count"
                    width: parent.width
                    text: Awards.goalCount
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFigures
                    font.pixelSize: Theme.px(13)
                    color: Theme.textDim
                }
                Text {
                    objectName: "goal-done"
                    visible: Awards.done
                    width: parent.width
                    text: I18n.lookup(I18n.s, "awards.goalDone")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(13)
                    font.bold: true
                    color: Theme.accent
                }
            }

            // At the end edge, each row aligned to the end.
            Column {
                id: streak
                objectName: "goal-streak"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.px(6)

                Row {
                    objectName: "streak-now"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: I18n.lookup(I18n.s, "awards.streak") + ": " + Awards.streakShown
                    anchors.right: parent.right
                    spacing: Theme.px(6)
                    Text {
                        objectName: "streak-ic"
                        anchors.baseline: streakNow.baseline
                        text: "🔥"
                        textFormat: Text.PlainText
                        font.family: Theme.fontEmoji
                        font.pixelSize: Theme.px(18)
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Theme.px(18)
                        color: Theme.text
                    }
                    Text {
                        id: streakNow
                        objectName: "streak-now-num"
                        text: Awards.streakShown
                        textFormat: Text.PlainText
                        font.family: Theme.fontFigures
                        font.pixelSize: Theme.px(24)
                        font.bold: true
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Theme.px(24 * 1.1)
                        color: Theme.text
                    }
                    Text {
                        objectName: "streak-label"
                        anchors.baseline: streakNow.baseline
                        text: I18n.lookup(I18n.s, "awards.streak")
                        textFormat: Text.PlainText
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.px(12)
                        color: Theme.textDim
                    }
                }
                Row {
                    objectName: "streak-best"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: I18n.lookup(I18n.s, "awards.streakBest") + ": " + Awards.streakBest
                    anchors.right: parent.right
                    spacing: Theme.px(6)
                    Text {
                        id: streakBest
                        objectName: "streak-best-num"
                        text: Awards.streakBest
                        textFormat: Text.PlainText
                        font.family: Theme.fontFigures
                        font.pixelSize: Theme.textMd
                        font.bold: true
                        color: Theme.text
                    }
                    Text {
                        anchors.baseline: streakBest.baseline
                        text: I18n.lookup(I18n.s, "awards.streakBest")
                        textFormat: Text.PlainText
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textMd
                        color: Theme.textDim
                    }
                }
            }
        }
    }

    Item { width: 1; height: 14 }

    // As many columns as fit at the least width; the cards of a row share the tallest height.
    Grid {
        id: grid
        objectName: "awards-grid"
        readonly property real leastColumn: Theme.px(tab.narrow ? 132 : 150)
        property var rowHeights: []
        width: tab.width
        spacing: Theme.px(tab.narrow ? 8 : 10)
        columns: Math.max(1, Math.floor((width + spacing) / (leastColumn + spacing)))
        readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

        function measureRows() {
            const heights = []
            for (let i = 0; i < cards.count; ++i) {
                const card = cards.itemAt(i)
                if (!card) continue
                const row = Math.floor(i / columns)
                heights[row] = Math.max(heights[row] || 0, card.implicitHeight)
            }
            rowHeights = heights
        }
        onColumnsChanged: measureRows()

        Repeater {
            id: cards
            model: Awards.cards
            delegate: AwardCard {
                width: grid.cellWidth
                height: grid.rowHeights[Math.floor(index / grid.columns)] || implicitHeight
                onImplicitHeightChanged: grid.measureRows()
            }
            onItemAdded: grid.measureRows()
        }
    }

    Item { width: 1; height: 26 }
}
