import QtQuick
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// The settings drawer against the window's inline end: 370 wide (at most 92 % of the window),
// full height, above the dimming overlay. Closed, it waits just beyond the end edge; open, it
// slides in over .25 s. The head stays on top while the body scrolls under it.
//
// Every control shows the setting in effect among the choices the core lists (both from
// Settings) and hands the learner's choice to the core, which saves it and refreshes whatever the
// change needs. While open, the panel takes every pointer event over its area, keeps the keyboard
// focus inside itself (Tab past the last control comes back to the first) and scrolls the focused
// control into view. Enter presses the focused control as Space does (the window's key input).
Item {
    id: panel
    objectName: "settings-panel"
    property real windowWidth: Window.width
    property real windowHeight: Window.height
    // Built on its first opening, the panel starts closed and opens on the next turn of the event
    // loop, so that it slides in (and takes the focus) as on every later opening.
    property bool ready: false
    Component.onCompleted: Qt.callLater(function () { panel.ready = true })
    readonly property bool open: ready && Shell.panelOpen
    readonly property bool compactHeight: windowHeight > 0 && windowHeight <= 660
    readonly property alias bodyPane: body

    width: Math.min(Theme.px(370), windowWidth * 0.92)
    // Anchored rather than placed, so that the root's mirroring moves it to the left edge.
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: open ? 0 : -width - 30  // beyond the edge, shadow and all
    Behavior on anchors.rightMargin {
        enabled: !Motion.reduced
        NumberAnimation { duration: Motion.slideMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
    }
    visible: open || anchors.rightMargin > -width - 30

    // Opening takes the focus into the panel, without a ring until the keyboard moves it; closing
    // gives it back to where it was.
    property Item returnFocus: null
    onOpenChanged: {
        if (open) {
            returnFocus = Window.activeFocusItem
            lastFocused = null
            // The close button slides in under the pointer that opened the panel.
            close.quietTip()
            panel.forceActiveFocus()
        } else if (returnFocus && (!Window.activeFocusItem || holds(Window.activeFocusItem))) {
            returnFocus.forceActiveFocus()
        }
    }

    // Presses, hovers and wheel turns on the panel stay on the panel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function (wheel) { wheel.accepted = true }
    }

    // Tab past the last control comes back to the first, Shift+Tab before the first to the last
    // (the window's key input reads this).
    readonly property bool keepsFocus: panel.open

    function inPopup(item) {
        const layer = panel.T.Overlay.overlay
        for (let p = item; p; p = p.parent) {
            if (p === layer) return true
        }
        return false
    }
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === panel) return true
        }
        return false
    }
    // The focusable controls of the panel in Tab order.
    function firstControl() {
        const item = panel.nextItemInFocusChain(true)
        return item && holds(item) ? item : null
    }
    function lastControl() {
        const seen = []
        for (let item = firstControl(); item && holds(item) && seen.indexOf(item) < 0;
             item = item.nextItemInFocusChain(true))
            seen.push(item)
        return seen.length > 0 ? seen[seen.length - 1] : null
    }

    property Item lastFocused: null
    Connections {
        target: panel.Window.window
        function onActiveFocusItemChanged() {
            const item = panel.Window.activeFocusItem
            // The result dialog, above the panel, keeps the focus it takes, and so does a menu
            // that a control of the panel opens (it lives in the window's popup layer).
            if (!panel.open || !item || Shell.resultOpen || panel.inPopup(item)) return
            if (panel.holds(item)) {
                if (item !== panel) panel.lastFocused = item
                return
            }
            // Tab left the panel: past the last control to the first, or back before the first
            // to the last.
            const first = panel.firstControl()
            const last = panel.lastControl()
            const target = panel.lastFocused === last ? first : last
            if (target) target.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Shadow { anchors.fill: parent; radius: 0 }
    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    // The hairline on the inner (start) edge.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.border
    }

    // Declared before the body so that the close button comes first in Tab order; drawn above it.
    Rectangle {
        id: head
        objectName: "panel-head"
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        readonly property real padTop: Theme.px(panel.compactHeight ? 10 : 14)
        readonly property real padBottom: Theme.px(panel.compactHeight ? 8 : 12)
        height: padTop + Math.max(title.implicitHeight, close.implicitHeight) + padBottom + 1
        color: Theme.surface
        Text {
            id: title
            objectName: "panel-title"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            anchors.left: parent.left
            anchors.leftMargin: Theme.px(20)
            anchors.right: close.left
            anchors.rightMargin: Theme.px(12)
            anchors.verticalCenter: close.verticalCenter
            text: I18n.lookup(I18n.s, "settings.title")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(18)
            font.bold: true
            color: Theme.text
        }
        IconButton {
            id: close
            objectName: "btn-close-settings"
            anchors.right: parent.right
            anchors.rightMargin: Theme.px(20)
            anchors.top: parent.top
            anchors.topMargin: head.padTop
            iconName: "close"
            titleKey: "settings.close"
            onClicked: Shell.closePanel()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    ScrollPane {
        id: body
        objectName: "panel-body"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        inlinePadding: 20
        topPadding: Theme.px(2)
        bottomPadding: Theme.px(28)

        SettingsSection {
            first: true
            titleKey: "settings.lang"
            Segmented {
                objectName: "set-lang"
                width: parent.width
                wrap: true
                Accessible.name: I18n.lookup(I18n.s, "settings.lang")
                model: Settings.languages
                current: Settings.lang
                onChosen: function (value) { Settings.chooseLang(value) }
            }
        }

        SettingsSection {
            titleKey: "settings.theme"
            Swatches {
                objectName: "set-theme"
                model: Settings.themes
                current: Settings.theme
                onChosen: function (value) { Settings.chooseTheme(value) }
            }
        }

        SettingsSection {
            titleKey: "settings.mode"
            Segmented {
                objectName: "set-mode"
                width: parent.width
                Accessible.name: I18n.lookup(I18n.s, "settings.mode")
                model: Settings.modes
                current: Settings.mode
                onChosen: function (value) { Settings.chooseMode(value) }
            }
        }

        SettingsSection {
            titleKey: "settings.sound"
            spacing: Theme.px(6)
            SwitchRow {
                width: parent.width
                textKey: "settings.soundOn"
                switchName: "set-sound-on"
                checked: Settings.soundOn
                onToggled: function (on) { Settings.setSoundOn(on) }
            }
            Segmented {
                objectName: "set-sound-type"
                width: parent.width
                even: true
                Accessible.name: I18n.lookup(I18n.s, "settings.sound")
                model: Settings.soundTypes
                current: Settings.soundType
                onChosen: function (value) { Settings.chooseSoundType(value) }
            }
            RangeRow {
                width: parent.width
                textKey: "settings.volume"
                sliderName: "set-sound-vol"
                from: 0
                to: 100
                stepSize: 5
                value: Settings.volume
                onMoved: function (value) { Settings.setVolume(value) }
            }
        }

        VoiceSection {}

        SettingsSection {
            titleKey: "settings.fontSize"
            Segmented {
                objectName: "set-fontsize"
                width: parent.width
                Accessible.name: I18n.lookup(I18n.s, "settings.fontSize")
                model: Settings.textSizes
                current: Settings.fontSize
                onChosen: function (value) { Settings.chooseFontSize(value) }
            }
            // The whole interface's size, which Ctrl+plus, Ctrl+minus and Ctrl+0 change.
            Item {
                objectName: "interface-scale-row"
                width: parent.width
                implicitHeight: Math.max(scaleLabel.implicitHeight, scaleValue.implicitHeight) + Theme.px(14)
                Text {
                    id: scaleLabel
                    anchors.left: parent.left
                    anchors.right: scaleValue.left
                    anchors.rightMargin: Theme.px(14)
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.lookup(I18n.s, "settings.interfaceScale")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(14)
                    color: Theme.text
                }
                Text {
                    id: scaleValue
                    objectName: "interface-scale-value"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: Settings.interfaceScaleText
                    textFormat: Text.PlainText
                    font.family: Theme.fontFigures
                    font.pixelSize: Theme.px(14)
                    color: Theme.textDim
                }
            }
        }

        SettingsSection {
            titleKey: "settings.keyboard"
            SwitchRow {
                width: parent.width
                textKey: "settings.showKb"
                switchName: "set-show-kb"
                checked: Settings.showKeyboard
                onToggled: function (on) { Settings.setShowKeyboard(on) }
            }
            SwitchRow {
                width: parent.width
                textKey: "settings.showLatin"
                switchName: "set-show-latin"
                checked: Settings.showLatinHints
                onToggled: function (on) { Settings.setShowLatinHints(on) }
            }
            SwitchRow {
                width: parent.width
                textKey: "settings.showFingers"
                switchName: "set-show-fingers"
                checked: Settings.showFingers
                onToggled: function (on) { Settings.setShowFingers(on) }
            }
        }

        SettingsSection {
            titleKey: "settings.goal"
            RangeRow {
                width: parent.width
                valueName: "goal-val"
                valueText: Settings.dailyGoalText
                textKey: "settings.goalUnit"
                // The unit in the grammatical number of the goal before it ("10 دقائق").
                text: I18n.unit(I18n.s, "settings.goalUnit", Settings.dailyGoal)
                accessibleName: I18n.lookup(I18n.s, "settings.goal")
                sliderName: "set-daily-goal"
                from: 5
                to: 60
                stepSize: 5
                value: Settings.dailyGoal
                onMoved: function (value) { Settings.setDailyGoal(value) }
            }
        }

        SettingsSection {
            titleKey: "settings.target"
            RangeRow {
                width: parent.width
                valueName: "target-val"
                valueText: Settings.targetWpmText
                textKey: "settings.targetUnit"
                accessibleName: I18n.lookup(I18n.s, "settings.target")
                sliderName: "set-target"
                from: 10
                to: 120
                stepSize: 5
                value: Settings.targetWpm
                onMoved: function (value) { Settings.setTargetWpm(value) }
            }
        }

        CustomTextsSection {}

        DataSection {}

        SettingsSection {
            ZvButton {
                objectName: "btn-reset-data"
                kind: "danger"
                fullWidth: true
                armed: Settings.resetArmed
                textKey: Settings.resetLabelKey
                onClicked: Settings.pressReset()
            }
        }

        AboutBlock {
            objectName: "about-sec"
            width: parent.width
        }
    }
}
