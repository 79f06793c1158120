import QtQuick
import Zentavo
import Zentavo.Host

// One achievement: its icon, name and description. Unlocked, the outline takes the accent and
// the card its shadow; locked, the whole card is dimmed, the icon drawn in greyscale and a
// padlock at the top end corner tells why.
Rectangle {
    id: card
    required property string awardId
    required property string icon
    required property string titleKey
    required property string descriptionKey
    required property bool unlocked
    required property string greyIcon
    required property int index

    readonly property string title: I18n.lookup(I18n.s, titleKey)
    readonly property string description: I18n.lookup(I18n.s, descriptionKey)
    // The icon's line box: 26 with a line height of 1.25.
    readonly property real iconBox: Theme.px(26 * 1.25)

    objectName: "award-" + awardId
    state: unlocked ? "unlocked" : "locked"
    implicitHeight: 16 + column.implicitHeight + 14
    radius: Theme.radius
    color: Theme.surface
    border.width: 1
    // Accent at 45 % over the plain outline.
    border.color: unlocked ? Qt.rgba(0.45 * Theme.accent.r + 0.55 * Theme.border.r,
                                     0.45 * Theme.accent.g + 0.55 * Theme.border.g,
                                     0.45 * Theme.accent.b + 0.55 * Theme.border.b,
                                     0.45 * Theme.accent.a + 0.55 * Theme.border.a)
                           : Theme.border
    // Locked, the texts step down to the secondary and faint inks rather than fading with
    // opacity, so that they stay legible.

    Accessible.role: Accessible.StaticText
    Accessible.name: title + " (" + I18n.lookup(I18n.s, unlocked ? "a11y.unlocked" : "awards.locked") + ")"
    Accessible.description: description

    Shadow {
        visible: card.unlocked
        anchors.fill: parent
        z: -1
        radius: card.radius
    }

    Column {
        id: column
        x: 12
        y: 16
        width: parent.width - 24
        spacing: Theme.px(5)

        Item {
            objectName: card.objectName + "-icon"
            width: parent.width
            height: card.iconBox
            Text {
                visible: card.unlocked
                anchors.centerIn: parent
                text: card.icon
                textFormat: Text.PlainText
                font.family: Theme.fontEmoji
                font.pixelSize: Theme.px(26)
                color: Theme.text
            }
            // Drawn by the host at twice the size, for a sharp picture on dense screens too.
            Image {
                visible: !card.unlocked
                anchors.centerIn: parent
                source: card.unlocked ? "" : card.greyIcon
                sourceSize.height: 2 * Theme.px(26)
                width: implicitWidth / 2
                height: implicitHeight / 2
                smooth: true
                mipmap: true
                // A locked award's picture stays faint; its texts do not (they take inks).
                opacity: 0.45
            }
        }
        Text {
            objectName: card.objectName + "-name"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontUi
            font.pixelSize: Theme.textLg
            font.bold: true
            color: card.unlocked ? Theme.text : Theme.textDim
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.px(11.5 * 1.55)
            font.family: Theme.fontUi
            font.pixelSize: Theme.textSm
            color: Theme.textFaint
        }
    }

    // The padlock: 8 below the top, 10 in from the end side; its hover title says it is locked.
    Text {
        id: lock
        objectName: card.objectName + "-lock"
        visible: !card.unlocked
        anchors.top: parent.top
        anchors.topMargin: Theme.px(8)
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(10)
        text: "🔒"
        textFormat: Text.PlainText
        font.family: Theme.fontEmoji
        font.pixelSize: Theme.px(12)
        opacity: 0.36
        color: Theme.text
        // The card says it in words.
        Accessible.ignored: true

        HoverHandler { id: lockHover; margin: 4 }
        ZvToolTip {
            visible: lockHover.hovered
            text: I18n.lookup(I18n.s, "awards.locked")
        }
    }
}
