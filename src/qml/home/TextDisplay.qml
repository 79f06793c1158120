import QtQuick
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// The practice text box: the shaped text, clipped, scrolled so that the current line's lower
// edge sits at the middle of the box. The clip sits on an inner item: a clipped item clips its
// own painting too, and the software renderer rounds a fractional clip inwards, which cut off
// the box's lower border. The box is where typing goes: it holds the keyboard focus when a run
// starts and whenever nothing else does, in the Tab order between the top bar and the actions.
Rectangle {
    id: box
    readonly property alias typingTarget: target
    property real windowWidth: 1100
    property real windowHeight: 760
    readonly property bool compact: windowHeight <= 660
    readonly property real padV: Theme.scaled(Math.min(22, Math.max(12, windowHeight * 0.024)))
    readonly property real padH: Theme.scaled(Math.min(30, Math.max(18, windowWidth * 0.03)))
    readonly property real fontSize: Theme.scaled(Math.min(29, Math.max(21, windowHeight * 0.034))) * Theme.textScale
    readonly property real lineHeight: compact ? 1.85 : 2.05
    readonly property real maxHeight: windowHeight * (compact ? 0.26 : 0.30) * Math.max(1, Theme.sizeScale)
    // When the keyboard leaves the box less room than its text needs, it shows whole lines only,
    // centred, rather than a line cut through its letters.
    readonly property real lineBox: fontSize * lineHeight
    readonly property int wholeLines: Math.max(1, Math.floor((height - 2 * padV) / lineBox + 0.001))

    radius: Theme.px(14)
    color: Theme.surface
    border.width: 1
    border.color: Theme.border
    implicitHeight: Math.round(Math.min(maxHeight, text.contentHeight + 2 * padV))

    Item {
        anchors.fill: parent
        anchors.margins: box.border.width
        clip: true

        PracticeTextItem {
            id: text
            objectName: "practice-text"
            // Read by a screen reader as read-only text in the run's language, its caret at the
            // character due (practice_text_accessible.h); name and description come from here.
            Accessible.role: Accessible.EditableText
            Accessible.name: I18n.lookup(I18n.s, "a11y.practiceText")
            Accessible.description: Practice.lessonLabel !== "" ? Practice.lessonLabel
                                    : I18n.lookup(I18n.s, "modes." + Practice.mode)
            x: box.padH - box.border.width
            y: Math.round((box.height - height) / 2) - box.border.width
            width: box.width - 2 * box.padH
            height: box.wholeLines * box.lineBox
            fontPixelSize: box.fontSize
            lineHeight: box.lineHeight
            textColor: Theme.text
            faintColor: Theme.textFaint
            errorColor: Theme.error
            accentColor: Theme.accent
            currentBg: Theme.currentBg
            errorBg: Theme.errorBg
            fontFamilies: Theme.practiceFamilies
            scrollY: scrollTarget
            readerFocus: target.activeFocus
            Behavior on scrollY {
                enabled: !Shell.reducedMotion && !text.jumping
                NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
            }
        }

        // Empty views that follow the scrolled content and the current cell as drawn, for the
        // window's tests (found by name through the diagnostic socket).
        Item {
            objectName: "practice-scroll"
            x: text.x
            y: text.y - text.scrollY
            width: 1
            height: Math.max(1, text.contentHeight)
        }
        Item {
            objectName: "practice-current"
            visible: text.currentRect.height > 0
            x: text.x + text.currentRect.x
            y: text.y + text.currentRect.y - text.scrollY
            width: Math.max(1, text.currentRect.width)
            height: text.currentRect.height
        }
    }

    // Takes the focus for typing; the ring shows when the keyboard brought it here. A screen
    // reader meets the practice text in its place (readerFocus above).
    T.Control {
        id: target
        anchors.fill: parent
        focusPolicy: Qt.TabFocus
        Accessible.ignored: true
        FocusRing { control: target; radius: box.radius + 4 }
    }
}
