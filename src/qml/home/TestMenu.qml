import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// The timed-test button and its duration menu. The menu opens upward, 8 above the button, with
// its inline end on the button's inline end, and fades in from 5 lower. A press anywhere outside
// the button and the menu hides it and then goes on to whatever lies there. Shown, it takes the
// keyboard focus on its first duration (Up and Down move between them, Enter or Space starts
// one, Escape hides it); hidden, it gives the focus back to where it was.
Item {
    id: anchor
    objectName: "test-anchor"
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    property Item returnFocus: null
    readonly property bool shown: TimedTest.menuShown
    onShownChanged: {
        if (shown) {
            const was = Window.activeFocusItem
            returnFocus = was && !holds(was) ? was : button
            // With a ring when the keyboard opened it (a shortcut, or the focused button).
            const byKeyboard = !button.hovered || button.visualFocus
            Qt.callLater(function () {
                const first = durations.itemAt(0)
                if (anchor.shown && first)
                    first.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
            })
        } else {
            const now = Window.activeFocusItem
            if ((!now || holds(now) || around(now)) && returnFocus && returnFocus.visible)
                returnFocus.forceActiveFocus()
            returnFocus = null
        }
    }
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === menuBox) return true
        }
        return false
    }
    // Whether `item` holds the views rather than being one (the focus left on nothing).
    function around(item) {
        for (let p = anchor; p; p = p.parent) {
            if (p === item) return true
        }
        return false
    }
    function step(index, forward) {
        const n = 3
        const item = durations.itemAt((index + (forward ? 1 : n - 1)) % n)
        if (item) item.forceActiveFocus(Qt.TabFocusReason)
    }

    ZvButton {
        id: button
        objectName: "btn-test"
        iconName: "test"
        textKey: "home.test"
        onClicked: TimedTest.toggleMenu()
    }

    Item {
        id: menuBox
        objectName: "test-menu"
        z: 30
        visible: TimedTest.menuShown
        // Tab goes round the durations while shown (the window's key input reads this).
        readonly property bool keepsFocus: visible
        // Never narrower than the button, 132, or its longest label with the buttons' padding.
        width: Math.max(anchor.width, 132, Math.ceil(Math.max(m1.advanceWidth, m3.advanceWidth, m5.advanceWidth)) + 32 + 10)
        height: choices.implicitHeight + 10
        anchors.right: anchor.right
        y: -height - 8 + lift

        property real lift: 0
        TextMetrics { id: m1; font.family: Theme.fontUi; font.pixelSize: Theme.textLg; text: I18n.lookup(I18n.s, "test.m1") }
        TextMetrics { id: m3; font.family: Theme.fontUi; font.pixelSize: Theme.textLg; text: I18n.lookup(I18n.s, "test.m3") }
        TextMetrics { id: m5; font.family: Theme.fontUi; font.pixelSize: Theme.textLg; text: I18n.lookup(I18n.s, "test.m5") }
        onVisibleChanged: {
            appear.stop()
            if (visible && !Shell.reducedMotion) {
                appear.start()
            } else {
                opacity = 1
                lift = 0
            }
        }
        ParallelAnimation {
            id: appear
            NumberAnimation { target: menuBox; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
            NumberAnimation { target: menuBox; property: "lift"; from: 5; to: 0; duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
        }

        SoftShadow { anchors.fill: parent; radius: Theme.px(12) }
        Rectangle {
            anchors.fill: parent
            radius: Theme.px(12)
            color: Theme.surface
            border.width: 1
            border.color: Theme.border
        }
        Column {
            id: choices
            x: 5
            y: 5
            spacing: Theme.px(2)
            Repeater {
                id: durations
                model: [{ minutes: 1, key: "test.m1" }, { minutes: 3, key: "test.m3" }, { minutes: 5, key: "test.m5" }]
                // Menu items to a screen reader, named by their durations.
                T.MenuItem {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: "test-m" + modelData.minutes
                    text: I18n.lookup(I18n.s, modelData.key)
                    Accessible.name: text
                    Keys.onUpPressed: anchor.step(index, false)
                    Keys.onDownPressed: anchor.step(index, true)
                    width: menuBox.width - 10
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    focusPolicy: Qt.TabFocus
                    hoverEnabled: true
                    topPadding: Theme.px(8)
                    bottomPadding: Theme.px(8)
                    leftPadding: Theme.px(16)
                    rightPadding: Theme.px(16)
                    onClicked: TimedTest.choose(modelData.minutes)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: Rectangle {
                        radius: Theme.radiusS
                        color: choice.hovered ? Theme.surface2 : "transparent"
                        ColorFade on color { duration: Motion.menuMs; curve: Motion.linear }
                        FocusRing { control: choice }
                    }
                    contentItem: Text {
                        text: choice.text
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        horizontalAlignment: Text.AlignLeft
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textLg
                        color: choice.hovered ? Theme.text : Theme.textDim
                        ColorFade on color { duration: Motion.menuMs; curve: Motion.linear }
                    }
                }
            }
        }
    }

    // While the menu is shown: a window-wide catcher that sees every press first, hides the
    // menu when the press lands outside the button and the menu, and lets the press go on.
    MouseArea {
        parent: anchor.Window.contentItem
        anchors.fill: parent
        z: 1000
        enabled: TimedTest.menuShown
        acceptedButtons: Qt.AllButtons
        onPressed: function (mouse) {
            const inButton = anchor.contains(mapToItem(anchor, mouse.x, mouse.y))
            const inMenu = menuBox.contains(mapToItem(menuBox, mouse.x, mouse.y))
            if (!inButton && !inMenu) TimedTest.pressOutside()
            mouse.accepted = false
        }
    }
}
