import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The result dialog: a full-window layer above the overlay, with its own dimming backdrop,
// holding the card. A press outside the card does nothing; the buttons or Escape close it.
// It fades in and out over .25 s while the card grows from .96; a lesson's lit stars pop in one
// after another. Under reduced motion everything lands at once. Open, it holds the keyboard focus
// (on its first button, Tab and Shift+Tab wrapping between its buttons) and gives it back to
// where it was when it closes.
Item {
    id: layer
    // Built on its first opening, the dialog starts closed and opens on the next turn of the
    // event loop, so that it fades in (and its stars pop) as on every later opening.
    property bool ready: false
    Component.onCompleted: Qt.callLater(function () { layer.ready = true })
    readonly property bool open: ready && Shell.resultOpen
    readonly property bool compact: height <= 660
    readonly property bool compactWidth: width <= 760
    z: 60
    opacity: open ? 1 : 0
    visible: opacity > 0
    // From the moment it starts closing the layer takes no pointer input: a click during the
    // fade-out reaches neither "again" nor "next".
    enabled: open
    Behavior on opacity {
        enabled: !Shell.reducedMotion
        NumberAnimation { duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
    }

    // Each opening replays the pop of the lit stars.
    property int popRun: 0
    property Item returnFocus: null
    onOpenChanged: {
        if (open) {
            popRun++
            const was = Window.activeFocusItem
            returnFocus = was && !holds(was) ? was : returnFocus
            Qt.callLater(takeFocus)
        } else {
            Qt.callLater(giveBack)
        }
    }
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === layer) return true
        }
        return false
    }
    // Whether `item` is a view of the window other than this layer: something Tab stops at, not
    // what holds the views.
    function elsewhere(item) {
        return item !== null && !holds(item) && item.activeFocusOnTab
    }
    // Closing (the buttons start the next run) hands the focus back, unless something opened
    // since has taken it.
    function giveBack() {
        if (open || !returnFocus) return
        const now = Window.activeFocusItem
        const taken = elsewhere(now) && now !== returnFocus
        if (!taken && returnFocus.visible && returnFocus.enabled) returnFocus.forceActiveFocus()
        returnFocus = null
    }
    // The primary button when there is one (the next lesson), else the first.
    function takeFocus() {
        if (!open) return
        const button = next.visible ? next : again
        button.forceActiveFocus(Qt.TabFocusReason)
    }
    // Tab past the last button comes back to the first, Shift+Tab before the first to the last
    // (the window's key input reads this).
    readonly property bool keepsFocus: open
    // Whatever else takes the focus while the dialog is open (a pointer press behind it, a view
    // that closed), the dialog takes it back; the list of shortcuts above it keeps its own.
    Connections {
        target: layer.Window.window
        enabled: layer.open
        function onActiveFocusItemChanged() {
            const item = layer.Window.activeFocusItem
            if (Shell.shortcutsShown || (item && layer.holds(item))) return
            Qt.callLater(layer.takeFocus)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
    MouseArea {
        anchors.fill: parent
        enabled: layer.open
        acceptedButtons: Qt.AllButtons
        onWheel: function (wheel) { wheel.accepted = true }
    }

    SoftShadow {
        anchors.fill: card
        radius: Theme.radius
        scale: card.scale
    }
    Rectangle {
        id: card
        objectName: "result-card"
        anchors.centerIn: parent
        width: Math.min(Theme.px(420), layer.width * 0.92, layer.width - 40)
        height: content.implicitHeight + 2 * content.y
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
        scale: layer.open ? 1 : 0.96
        Accessible.role: Accessible.Dialog
        Accessible.name: I18n.lookup(I18n.s, Result.titleKey)
        Accessible.description: [
            { value: Result.wpm, key: "stats.wpm" }, { value: Result.acc, key: "stats.acc" },
            { value: Result.errors, key: "stats.errors" }, { value: Result.time, key: "stats.time" }
        ].map(f => I18n.lookup(I18n.s, f.key) + ": " + f.value).join(Shell.rtl ? "، " : ", ")
        Behavior on scale {
            enabled: !Shell.reducedMotion
            NumberAnimation { duration: 250; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
        }

        Column {
            id: content
            x: layer.compact ? 22 : 30
            y: layer.compact ? 18 : 26
            width: card.width - 2 * x

            Text {
                objectName: "result-title"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: I18n.lookup(I18n.s, Result.titleKey)
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: Theme.px(21)
                font.bold: true
                color: Theme.text
            }
            Item { width: 1; height: 4 }
            Item {
                objectName: "result-stars"
                Accessible.role: Accessible.StaticText
                Accessible.name: I18n.lookup(I18n.s, "a11y.stars").replace("{lit}", Result.starsLit).replace("{n}", Result.starCount)
                Accessible.ignored: Result.starCount === 0
                width: parent.width
                readonly property int glyph: Theme.px(layer.compact ? 28 : 34)
                height: Math.max(layer.compact ? 36 : 42, Result.starCount > 0 ? Math.round(glyph * 1.2) : 0)
                Row {
                    anchors.centerIn: parent
                    Repeater {
                        model: Result.starCount
                        Text {
                            id: star
                            required property int index
                            readonly property bool on: index < Result.starsLit
                            objectName: on ? "star-on" : "star"
                            leftPadding: Theme.px(3)
                            rightPadding: Theme.px(3)
                            text: "★"
                            textFormat: Text.PlainText
                            font.family: Theme.fontLatin
                            font.pixelSize: parent.parent.glyph
                            lineHeightMode: Text.FixedHeight
                            lineHeight: Math.round(parent.parent.glyph * 1.2)
                            color: on ? Theme.accent : Theme.borderStrong

                            function pop() {
                                popAnim.stop()
                                if (!on || Shell.reducedMotion) {
                                    scale = 1
                                    opacity = 1
                                    return
                                }
                                scale = 0.3
                                opacity = 0
                                popAnim.start()
                            }
                            Component.onCompleted: pop()
                            Connections {
                                target: layer
                                function onPopRunChanged() { star.pop() }
                            }
                            // The content of a new result arrives just after the dialog opens.
                            Connections {
                                target: Result
                                function onChanged() { star.pop() }
                            }
                            // From .3 and transparent, through 1.18 at 70 % of .45 s, to full
                            // size; the second and third lit stars wait .12 and .24 s, unseen.
                            SequentialAnimation {
                                id: popAnim
                                PauseAnimation { duration: star.index * 120 }
                                ParallelAnimation {
                                    NumberAnimation { target: star; property: "scale"; from: 0.3; to: 1.18; duration: 315; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.3, 1.6, 0.4, 1, 1, 1] }
                                    NumberAnimation { target: star; property: "opacity"; from: 0; to: 1; duration: 315; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.3, 1.6, 0.4, 1, 1, 1] }
                                }
                                NumberAnimation { target: star; property: "scale"; to: 1; duration: 135; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.3, 1.6, 0.4, 1, 1, 1] }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 14 }
            Grid {
                id: grid
                objectName: "result-grid"
                width: parent.width
                columns: 4
                spacing: Theme.px(layer.compactWidth ? 7 : 10)
                // Read here, not in the delegate: there `layer` names the item's own layer.
                readonly property int numberSize: Theme.px(layer.compactWidth ? 17 : 19)
                readonly property real cellWidth: (width - 3 * spacing) / 4
                Repeater {
                    model: [
                        { value: Result.wpm, key: "stats.wpm" },
                        { value: Result.acc, key: "stats.acc" },
                        { value: Result.errors, key: "stats.errors" },
                        { value: Result.time, key: "stats.time" }
                    ]
                    Rectangle {
                        objectName: "r-cell"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: I18n.lookup(I18n.s, modelData.key) + ": " + modelData.value
                        width: grid.cellWidth
                        height: cellColumn.implicitHeight + 18
                        radius: Theme.radiusS
                        color: Theme.surface2
                        border.width: 1
                        border.color: Theme.border
                        Column {
                            id: cellColumn
                            y: 10
                            width: parent.width
                            Text {
                                objectName: "r-value"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.value
                                textFormat: Text.PlainText
                                font.family: Theme.fontFigures
                                font.bold: true
                                font.pixelSize: grid.numberSize
                                lineHeightMode: Text.FixedHeight
                                lineHeight: Math.round(grid.numberSize * 1.3)
                                color: Theme.text
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: I18n.lookup(I18n.s, modelData.key)
                                textFormat: Text.PlainText
                                font.family: Theme.fontUi
                                font.pixelSize: Theme.px(11)
                                color: Theme.textDim
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 6 }
            Item {
                width: parent.width
                height: Result.record ? badge.height + 6 : 4
                Rectangle {
                    id: badge
                    objectName: "result-record"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: I18n.lookup(I18n.s, "result.record")
                    visible: Result.record
                    y: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: badgeText.implicitWidth + 30
                    height: badgeText.implicitHeight + 10
                    radius: height / 2
                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
                    border.width: 1
                    border.color: Theme.accent
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: "🏆 " + I18n.lookup(I18n.s, "result.record")
                        textFormat: Text.PlainText
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textLg
                        font.weight: 500
                        color: Theme.accent
                    }
                }
            }
            Item { width: 1; height: 18 }
            Row {
                objectName: "modal-actions"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.px(10)
                ZvButton { id: again; objectName: "btn-result-again"; textKey: "result.again"; onClicked: Result.again() }
                ZvButton {
                    id: next
                    objectName: "btn-result-next"
                    visible: Result.nextShown
                    primary: true
                    textKey: Result.nextKey
                    onClicked: Result.next()
                }
            }
        }
    }
}
