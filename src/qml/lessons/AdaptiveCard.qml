import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The card above the stages that starts adaptive practice: its name and what it does. Pressed
// or activated from the keyboard (Space, Enter), it starts an adaptive run and shows home; on
// hover it rises by 2 with an accent outline and a shadow, as a lesson card does.
AbstractButton {
    id: card
    objectName: "lessons-adaptive"
    readonly property bool lifted: hovered

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0
    implicitHeight: lines.implicitHeight
    Accessible.name: I18n.lookup(I18n.s, "modes.adaptive")
    Accessible.description: I18n.lookup(I18n.s, "lessons.adaptiveText")

    onClicked: Adaptive.start()
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    transform: Translate {
        y: card.lifted ? -2 : 0
        Behavior on y {
            enabled: !Shell.reducedMotion
            NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
        }
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: Theme.radius
            opacity: card.lifted ? 1 : 0
            Behavior on opacity {
                enabled: !Shell.reducedMotion
                NumberAnimation { duration: 180 }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
            border.width: 1
            border.color: card.lifted ? Theme.accent : Theme.border
            ColorFade on border.color {}
        }
        FocusRing { control: card }
    }

    contentItem: Column {
        id: lines
        topPadding: Theme.px(14)
        bottomPadding: Theme.px(14)
        leftPadding: Theme.px(16)
        rightPadding: Theme.px(16)
        spacing: Theme.px(4)
        readonly property real lineWidth: card.width - leftPadding - rightPadding

        Text {
            objectName: "ad-card-title"
            width: lines.lineWidth
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: I18n.lookup(I18n.s, "modes.adaptive")
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(15)
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "ad-card-text"
            width: lines.lineWidth
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: I18n.lookup(I18n.s, "lessons.adaptiveText")
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.textMd
            color: Theme.textDim
        }
    }
}
