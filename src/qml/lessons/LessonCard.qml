import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// A lesson card: number, new keys, stars and target. An open card starts its lesson when
// pressed or activated from the keyboard (Space, Enter); on hover it rises by 2 with an accent
// outline and a shadow. A locked card is faded, shows the lock and does nothing. The arrow keys
// move the focus between cards as drawn: along the row, and a row up or down (`columns`).
AbstractButton {
    id: card
    objectName: "lesson-card-" + lessonId
    required property string lessonId
    required property int num
    required property string keys
    required property int stars
    required property bool locked
    required property int targetWpm
    required property int targetAcc
    property bool rtlKeys: false
    property int columns: 1
    readonly property bool lifted: hovered && !locked

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    // Locked, the card's texts take the faint ink (legible, never faded by opacity).
    readonly property color ink: locked ? Theme.textFaint : Theme.text
    padding: 0
    implicitHeight: lines.implicitHeight
    Accessible.name: I18n.lookup(I18n.s, "a11y.lessonName")
                         .replace("{lesson}", I18n.lookup(I18n.s, "lessons.lesson").replace("{n}", num))
                         .replace("{keys}", keys)
    // The stars and the lock in words, with the target.
    Accessible.description: locked ? I18n.lookup(I18n.s, "lessons.locked")
                            : I18n.lookup(I18n.s, "a11y.stars").replace("{lit}", stars).replace("{n}", 3)
                              + " · " + I18n.lookup(I18n.s, "lessons.target")
                                        .replace("{wpm}", targetWpm).replace("{acc}", targetAcc)

    onClicked: if (!locked) Lessons.start(lessonId)

    // n cards on along the Tab order (back when negative), never past the first or last card.
    function stepBy(n) {
        let item = card
        for (let k = 0; k < Math.abs(n); ++k) {
            const next = item.nextItemInFocusChain(n > 0)
            if (!next || !next.objectName.startsWith("lesson-card-")) break
            item = next
        }
        if (item !== card) item.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onLeftPressed: stepBy(mirrored ? 1 : -1)
    Keys.onRightPressed: stepBy(mirrored ? -1 : 1)
    Keys.onUpPressed: stepBy(-columns)
    Keys.onDownPressed: stepBy(columns)

    HoverHandler { cursorShape: card.locked ? Qt.ArrowCursor : Qt.PointingHandCursor }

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
            objectName: "lesson-card-face"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
            border.width: 1
            border.color: card.lifted ? Theme.accent : Theme.border
            ColorFade on border.color {}
        }
        FocusRing { control: card }
    }

    // Lines start at the inline start: their alignment is set, so right to left mirrors it even
    // for a line of stars, which has no direction of its own.
    contentItem: Column {
        id: lines
        topPadding: Theme.px(12)
        bottomPadding: Theme.px(12)
        leftPadding: Theme.px(14)
        rightPadding: Theme.px(14)
        spacing: Theme.px(4)
        readonly property real lineWidth: card.width - 28

        Text {
            objectName: "l-num"
            width: lines.lineWidth
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: I18n.lookup(I18n.s, "lessons.lesson").replace("{n}", card.num)
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(14)
            color: card.ink
        }
        Text {
            objectName: "l-keys"
            width: lines.lineWidth
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            // The marks set the base direction, so the keys read in the language's direction
            // even when they are all neutral (the comma and the full stop).
            text: (card.rtlKeys ? "\u200F" : "\u200E") + card.keys
            textFormat: Text.PlainText
            font.family: card.rtlKeys ? Theme.fontArabic : Theme.fontLatin
            font.pixelSize: Theme.px(19)
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.px(19 * 1.6)
            verticalAlignment: Text.AlignVCenter
            color: card.ink
        }
        Text {
            objectName: "l-stars"
            width: lines.lineWidth
            horizontalAlignment: Text.AlignLeft
            height: Math.max(implicitHeight, Theme.px(13 * 1.2))
            // Lit stars first from the inline start: the mark gives the line the page's direction.
            text: card.locked ? "🔒" : (Shell.rtl ? "\u200F" : "") + "★★★".slice(0, card.stars) + "☆☆☆".slice(card.stars)
            textFormat: Text.PlainText
            font.family: card.locked ? Theme.fontEmoji : Theme.fontLatin
            font.pixelSize: Theme.px(13)
            font.letterSpacing: Theme.scaled(3)
            color: Theme.accent
        }
        Text {
            objectName: "l-target"
            width: lines.lineWidth
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: card.locked ? I18n.lookup(I18n.s, "lessons.locked")
                              : I18n.lookup(I18n.s, "lessons.target").replace("{wpm}", card.targetWpm).replace("{acc}", card.targetAcc)
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.textSm
            color: Theme.textFaint
        }
    }
}
