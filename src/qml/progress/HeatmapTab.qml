import QtQuick
import Zentavo
import Zentavo.Host

// The heat-map tab: the switch between the Errors and Speed views, the interface language's board
// with its letter keys tinted by how often they are missed or how slowly they are typed, the
// view's legend and the weak-letter drill's button; the empty message while no letter has enough
// presses. Under them the mix-ups and the slowest pairs, and the pair drill's button.
Column {
    id: tab
    property bool narrow: false
    property real windowHeight: 760
    readonly property bool speed: Heatmap.view === "speed"
    width: parent ? parent.width : 0

    Item { width: 1; height: 6 }

    // The board's head: the two views at the inline start.
    Item {
        objectName: "heatmap-head"
        width: Math.min(Theme.px(760), tab.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: viewSwitch.implicitHeight
        Segmented {
            id: viewSwitch
            objectName: "heat-view"
            anchors.left: parent.left
            width: implicitWidth
            Accessible.name: I18n.lookup(I18n.s, "progress.tab.heatmap")
            model: [
                { value: "errors", labelKey: "heatmap.viewErrors" },
                { value: "speed", labelKey: "heatmap.viewSpeed" }
            ]
            current: Heatmap.view
            onChosen: function (value) { Heatmap.setView(value) }
        }
    }

    Item { width: 1; height: 12 }

    Item {
        objectName: "heatmap-board"
        width: Math.min(Theme.px(760), tab.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: Heatmap.empty ? emptyMessage.implicitHeight : board.implicitHeight

        EmptyMessage {
            id: emptyMessage
            visible: Heatmap.empty
            width: parent.width
            gap: 42
            textKey: "heatmap.empty"
        }
        KeyboardView {
            id: board
            visible: !Heatmap.empty
            passive: true
            width: parent.width
            windowWidth: tab.width
            windowHeight: tab.windowHeight
            keys: Heatmap.board
            // The tints in words: each tagged letter with its tag.
            Accessible.name: I18n.lookup(I18n.s, tab.speed ? "heatmap.viewSpeed" : "heatmap.missRate")
            Accessible.description: Heatmap.boardWords
            tagTipKey: tab.speed ? "heatmap.speedTip" : "heatmap.missRate"
        }
    }

    Item { width: 1; height: 16 }

    // The legend at the start and the button at the far end; centred as a group when narrow.
    Item {
        objectName: "heatmap-foot"
        width: Math.min(Theme.px(760), tab.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: foot.height

        Flow {
            id: foot
            width: parent.width
            spacing: Theme.px(14)
            // A hidden legend takes no room: without data the button still sits at the far end.
            readonly property real legendWidth: legend.visible ? legend.width + spacing : 0
            readonly property real rowWidth: legendWidth + weakButton.width
            // A pixel of slack, as for the spacer below: a row that fills its line exactly wraps.
            leftPadding: tab.narrow ? Math.max(0, (width - rowWidth - 1) / 2) : 0
            rightPadding: leftPadding

            Row {
                id: legend
                objectName: "heatmap-legend"
                spacing: Theme.px(8)
                visible: !Heatmap.empty
                height: weakButton.height
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.lookup(I18n.s, tab.speed ? "heatmap.fast" : "heatmap.low")
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(12)
                    color: Theme.textDim
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.px(120)
                    height: Theme.px(8)
                    radius: Theme.px(4)
                    border.width: 1
                    border.color: Theme.border
                    // Low (or fast) beside its label: the gradient runs in the reading direction.
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Shell.rtl ? Theme.heatHottest : Theme.keyBg }
                        GradientStop { position: 1; color: Shell.rtl ? Theme.keyBg : Theme.heatHottest }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.lookup(I18n.s, tab.speed ? "heatmap.slow" : "heatmap.high")
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(12)
                    color: Theme.textDim
                }
            }
            // Pushes the button to the far end of a wide row.
            Item {
                visible: !tab.narrow
                width: Math.max(0, foot.width - foot.legendWidth - weakButton.width - foot.spacing - 1)
                height: 1
            }
            ZvButton {
                id: weakButton
                objectName: "btn-weak-practice"
                primary: true
                textKey: "heatmap.weakBtn"
                enabled: Heatmap.weakEnabled
                onClicked: Heatmap.practiseWeak()
            }
        }
    }

    Item { width: 1; height: 24 }

    // The two lists side by side, in the interface's direction; one above the other when narrow.
    Item {
        objectName: "heatmap-lists"
        width: Math.min(Theme.px(760), tab.width)
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property real gap: Theme.px(tab.narrow ? 10 : 14)
        readonly property real cardWidth: tab.narrow ? width : (width - gap) / 2
        height: tab.narrow ? mixupCard.height + gap + pairCard.height
                           : Math.max(mixupCard.height, pairCard.height)

        ListCard {
            id: mixupCard
            objectName: "mixup-list"
            titleKey: "heatmap.mixups"
            emptyKey: "heatmap.mixupsEmpty"
            width: parent.cardWidth
            anchors.left: parent.left
            model: Heatmap.mixups
            delegate: ListRow {
                id: mixup
                required property string expected
                required property string typed
                required property string countText
                objectName: "mixup-row-" + index
                figure: countText
                Glyph { text: mixup.expected; lang: mixup.lang; objectName: "mixup-expected-" + mixup.index }
                // The arrow points from what was typed to what was wanted, in either direction.
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Shell.rtl ? "\u2192" : "\u2190"
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.textLg
                    color: Theme.textFaint
                }
                Glyph { text: mixup.typed; lang: mixup.lang; objectName: "mixup-typed-" + mixup.index; color: Theme.error }
            }
        }
        ListCard {
            id: pairCard
            objectName: "pair-list"
            titleKey: "heatmap.pairs"
            emptyKey: "heatmap.pairsEmpty"
            width: parent.cardWidth
            anchors.right: parent.right
            y: tab.narrow ? mixupCard.height + parent.gap : 0
            model: Heatmap.pairs
            delegate: ListRow {
                id: pairRow
                required property string pair
                required property string timeText
                objectName: "pair-row-" + index
                figure: timeText
                Glyph { text: pairRow.pair; lang: pairRow.lang; objectName: "pair-text-" + pairRow.index }
            }
        }
    }

    Item { width: 1; height: 16 }

    // The pair drill's button at the far end; centred when narrow.
    Item {
        objectName: "heatmap-pairs-foot"
        width: Math.min(Theme.px(760), tab.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: pairButton.height
        ZvButton {
            id: pairButton
            objectName: "btn-pair-practice"
            anchors.right: tab.narrow ? undefined : parent.right
            anchors.horizontalCenter: tab.narrow ? parent.horizontalCenter : undefined
            textKey: "heatmap.pairBtn"
            titleKey: "heatmap.pairBtnTip"
            enabled: Heatmap.pairsEnabled
            onClicked: Heatmap.practisePairs()
        }
    }

    Item { width: 1; height: 22 }

    // A card with a title and up to five rows; a short line while it has none.
    component ListCard: Rectangle {
        id: card
        property string titleKey
        property string emptyKey
        property alias model: rows.model
        property alias delegate: rows.delegate
        height: body.implicitHeight + 2 * 14
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
        Accessible.role: Accessible.List
        Accessible.name: title.text

        Shadow {
            anchors.fill: parent
            z: -1
            radius: card.radius
        }

        Column {
            id: body
            x: 16
            y: 14
            width: parent.width - 32
            Text {
                id: title
                width: parent.width
                text: I18n.lookup(I18n.s, card.titleKey)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontUi
                font.pixelSize: Theme.px(15)
                font.bold: true
                color: Theme.text
            }
            Item { width: 1; height: 4 }
            Text {
                objectName: card.objectName + "-empty"
                visible: rows.count === 0
                width: parent.width
                topPadding: Theme.px(8)
                bottomPadding: Theme.px(4)
                text: I18n.lookup(I18n.s, card.emptyKey)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontUi
                font.pixelSize: Theme.textMd
                color: Theme.textDim
            }
            Repeater { id: rows }
        }
    }

    // One entry: its glyphs at the inline start, the language chip (all languages only) and the
    // figure at the end; a hairline between entries; its meaning in words under the pointer.
    component ListRow: Item {
        id: entry
        required property int index
        required property string tip
        required property string lang
        required property string langText
        property string figure
        default property alias glyphs: glyphRow.data
        width: parent ? parent.width : 0
        implicitHeight: Theme.px(44)
        Accessible.role: Accessible.ListItem
        Accessible.name: tip

        Rectangle {
            visible: entry.index > 0
            width: parent.width
            height: 1
            color: Theme.border
        }
        Row {
            id: glyphRow
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.px(8)
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.px(10)
            Rectangle {
                objectName: "list-lang"
                visible: Heatmap.listsAll
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: chipLabel.implicitWidth + 18
                implicitHeight: chipLabel.implicitHeight + 4
                width: implicitWidth
                height: implicitHeight
                radius: height / 2
                color: Theme.chipBg
                border.width: 1
                border.color: Theme.border
                Text {
                    id: chipLabel
                    anchors.centerIn: parent
                    text: entry.langText
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.textSm
                    color: Theme.textDim
                }
            }
            Text {
                objectName: "list-figure"
                anchors.verticalCenter: parent.verticalCenter
                text: entry.figure
                textFormat: Text.PlainText
                font.family: Theme.fontFigures
                font.pixelSize: Theme.textLg
                font.bold: true
                color: Theme.text
            }
        }
        HoverHandler { id: hover }
        ZvToolTip {
            visible: hover.hovered && entry.tip !== ""
            text: entry.tip
        }
    }

    // Letters large enough to tell ى from ي, in their script's face.
    component Glyph: Text {
        property string lang
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        textFormat: Text.PlainText
        font.family: lang === "ug" || lang === "ar" ? Theme.fontArabic : Theme.fontLatin
        font.pixelSize: Theme.px(24)
        color: Theme.text
    }
}
