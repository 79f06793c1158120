import QtQuick
import Zentavo
import Zentavo.Host

// The heat-map tab: the interface language's board with its letter keys tinted by how often
// they are missed, the legend from low to high and the weak-letter drill's button; the empty
// message while no letter has enough presses.
Column {
    id: tab
    property bool narrow: false
    property real windowHeight: 760
    width: parent ? parent.width : 0

    Item { width: 1; height: 6 }

    Item {
        objectName: "heatmap-board"
        width: Math.min(760, tab.width)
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
            keys: PassiveBoardModel { lang: Heatmap.lang; heat: Heatmap.heat }
        }
    }

    Item { width: 1; height: 16 }

    // The legend at the start and the button at the far end; centred as a group when narrow.
    Item {
        objectName: "heatmap-foot"
        width: Math.min(760, tab.width)
        anchors.horizontalCenter: parent.horizontalCenter
        height: foot.height

        Flow {
            id: foot
            width: parent.width
            spacing: 14
            // A hidden legend takes no room: without data the button still sits at the far end.
            readonly property real legendWidth: legend.visible ? legend.width + spacing : 0
            readonly property real rowWidth: legendWidth + weakButton.width
            // A pixel of slack, as for the spacer below: a row that fills its line exactly wraps.
            leftPadding: tab.narrow ? Math.max(0, (width - rowWidth - 1) / 2) : 0
            rightPadding: leftPadding

            Row {
                id: legend
                objectName: "heatmap-legend"
                spacing: 8
                visible: !Heatmap.empty
                height: weakButton.height
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.lookup(I18n.s, "heatmap.low")
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: 12
                    color: Theme.textDim
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    height: 8
                    radius: 4
                    border.width: 1
                    border.color: Theme.border
                    // Low beside the low label: the gradient runs in the reading direction.
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Shell.rtl ? Theme.error : Theme.keyBg }
                        GradientStop { position: 1; color: Shell.rtl ? Theme.keyBg : Theme.error }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.lookup(I18n.s, "heatmap.high")
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: 12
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

    Item { width: 1; height: 22 }
}
