import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The letter strip above an adaptive run: a chip per included letter in the order they open,
// tinted from the theme's error colour (confidence 0) to its success colour (the target reached),
// the focus letter outlined, then the next letter dimmed under a lock; at the inline end "auto"
// and "real words". A pressed chip holds the focus of the next runs until "auto".
//
// Keyboard: Tab reaches the strip at one chip (the one last visited, else the focus letter), the
// arrow keys move between chips in the reading direction, Enter, Return or Space presses one. A
// letter goes to the run, and the focus with it back to the text.
Item {
    id: strip
    objectName: "adaptive-strip"
    implicitHeight: Math.max(letters.implicitHeight, controls.implicitHeight)
    Accessible.role: Accessible.Grouping
    Accessible.name: I18n.lookup(I18n.s, "adaptive.strip")

    // The chip that Tab enters the strip at.
    property int tabIndex: -1
    readonly property int focusIndex: {
        for (let k = 0; k < chips.count; ++k) {
            const chip = chips.itemAt(k)
            if (chip && chip.isFocus) return k
        }
        return 0
    }
    readonly property int entryIndex: tabIndex >= 0 && tabIndex < chips.count ? tabIndex : focusIndex

    // The colour of a confidence share: the error colour mixed towards the success colour.
    function mix(fraction) {
        const a = Theme.error, b = Theme.correct
        const f = Math.max(0, Math.min(1, fraction))
        return Qt.rgba(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1)
    }
    // Moves the keyboard focus `step` chips along the order, stopping at the ends.
    function moveFocus(from, step) {
        const to = Math.max(0, Math.min(chips.count - 1, from + step))
        const chip = chips.itemAt(to)
        // Focused first: the chip then takes Tab (tabIndex follows the focus), and the one it
        // leaves, no longer focused, gives Tab up.
        if (chip) chip.forceActiveFocus(Qt.TabFocusReason)
    }

    Flow {
        id: letters
        objectName: "ad-letters"
        anchors.left: parent.left
        anchors.right: controls.left
        anchors.rightMargin: Theme.px(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.px(6)

        Repeater {
            id: chips
            model: Adaptive.chips
            delegate: AbstractButton {
                id: chip
                required property int index
                required property string letter
                required property real fraction
                required property bool focusLetter
                required property bool timed
                required property string speedText
                required property string name
                readonly property bool isFocus: focusLetter
                readonly property color tint: strip.mix(fraction)
                objectName: "ad-letter-" + index
                width: Theme.px(34)
                height: Theme.px(34)
                hoverEnabled: true
                focusPolicy: index === strip.entryIndex ? Qt.TabFocus : Qt.NoFocus
                onClicked: Adaptive.pin(index)
                onActiveFocusChanged: if (activeFocus) strip.tabIndex = index
                Keys.onReturnPressed: chip.clicked()
                Keys.onEnterPressed: chip.clicked()
                // The reading direction: in a mirrored strip the next chip lies to the left.
                Keys.onLeftPressed: strip.moveFocus(index, strip.LayoutMirroring.enabled ? 1 : -1)
                Keys.onRightPressed: strip.moveFocus(index, strip.LayoutMirroring.enabled ? -1 : 1)
                Keys.onUpPressed: strip.moveFocus(index, -1)
                Keys.onDownPressed: strip.moveFocus(index, 1)
                Keys.onPressed: function (event) {
                    if (event.key === Qt.Key_Home) strip.moveFocus(index, -chips.count)
                    else if (event.key === Qt.Key_End) strip.moveFocus(index, chips.count)
                    else return
                    event.accepted = true
                }
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isFocus
                Accessible.name: name
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                // A popup does not follow its parent out of sight: the screen may go with the focus.
                ZvToolTip {
                    visible: (chip.hovered || chip.visualFocus) && chip.visible
                    text: chip.name
                }

                background: Rectangle {
                    objectName: "ad-chip-face"
                    radius: Theme.radiusS
                    color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, chip.hovered ? 0.3 : 0.18)
                    border.width: chip.isFocus ? 2 : 1
                    border.color: chip.isFocus ? Theme.text : chip.tint
                    ColorFade on color {}
                    ColorFade on border.color {}
                    FocusRing { control: chip }
                }
                contentItem: Text {
                    text: chip.letter
                    textFormat: Text.PlainText
                    font.family: Theme.fontPractice
                    font.pixelSize: Theme.px(18)
                    color: Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        // The letter that opens next: in the faint ink (legible, as locked lessons are), with a
        // lock, and no press.
        Item {
            id: locked
            objectName: "ad-next"
            visible: Adaptive.nextLetter !== ""
            width: Theme.px(34)
            height: Theme.px(34)
            Accessible.role: Accessible.StaticText
            Accessible.name: Adaptive.nextName
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusS
                color: "transparent"
                border.width: 1
                border.color: Theme.border
            }
            Text {
                anchors.centerIn: parent
                text: Adaptive.nextLetter
                textFormat: Text.PlainText
                font.family: Theme.fontPractice
                font.pixelSize: Theme.px(18)
                color: Theme.textFaint
            }
            // Made only while shown: a text measures its face even while hidden, and this one
            // would open the colour emoji face for every home screen outside an adaptive run.
            Loader {
                active: locked.visible
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -3
                sourceComponent: Text {
                    objectName: "ad-lock"
                    text: "🔒"
                    font.family: Theme.fontEmoji
                    font.pixelSize: Theme.px(10)
                }
            }
        }
    }

    component StripToggle: AbstractButton {
        id: toggle
        property bool active: false
        property string tipKey
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        topPadding: 4
        bottomPadding: 4
        leftPadding: 11
        rightPadding: 11
        Keys.onReturnPressed: toggle.clicked()
        Keys.onEnterPressed: toggle.clicked()
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: active
        Accessible.name: text
        Accessible.description: I18n.lookup(I18n.s, tipKey)
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        ZvToolTip {
            visible: (toggle.hovered || toggle.visualFocus) && toggle.visible
            text: I18n.lookup(I18n.s, toggle.tipKey)
        }
        readonly property color ink: active ? Theme.textOnAccent : hovered ? Theme.text : Theme.textDim
        background: Rectangle {
            radius: height / 2
            color: toggle.active ? Theme.accent : Theme.chipBg
            border.width: 1
            border.color: toggle.active ? "transparent" : toggle.hovered ? Theme.borderStrong : Theme.border
            ColorFade on color {}
            ColorFade on border.color {}
            FocusRing { control: toggle; radius: height / 2 + 4 }
        }
        contentItem: Text {
            text: toggle.text
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.textMd
            color: toggle.ink
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            ColorFade on color {}
        }
    }

    Row {
        id: controls
        objectName: "ad-controls"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.px(6)
        StripToggle {
            objectName: "ad-auto"
            text: I18n.lookup(I18n.s, "adaptive.auto")
            tipKey: "adaptive.autoTip"
            active: !Adaptive.pinned
            onClicked: Adaptive.autoFocus()
        }
        StripToggle {
            objectName: "ad-real-words"
            text: I18n.lookup(I18n.s, "adaptive.realWords")
            tipKey: "adaptive.realWordsTip"
            active: Adaptive.realWords
            onClicked: Adaptive.setRealWords(!Adaptive.realWords)
        }
    }
}
