import QtQuick
import Zentavo
import Zentavo.Host

// The list of keyboard shortcuts (F1): a card above everything but the toasts, over its own
// dimming backdrop. Each line is a key, drawn as a key cap, and what it does. Open, it holds the
// keyboard focus on its close button; Escape, F1 or the button closes it and the focus goes back
// to where it was. Loaded by address the first time it opens.
Item {
    id: layer
    objectName: "shortcuts-dialog"
    readonly property bool open: Shell.shortcutsShown
    opacity: open ? 1 : 0
    visible: opacity > 0
    enabled: open
    Behavior on opacity {
        enabled: !Motion.reduced
        NumberAnimation { duration: Motion.layerMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
    }

    property Item returnFocus: null
    onOpenChanged: open ? opened() : Qt.callLater(giveBack)
    // Built open, on its first F1.
    Component.onCompleted: if (open) opened()
    function opened() {
        const was = Window.activeFocusItem
        returnFocus = was && !holds(was) ? was : null
        Qt.callLater(takeFocus)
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
    function takeFocus() {
        if (open) close.forceActiveFocus(Qt.TabFocusReason)
    }
    function giveBack() {
        if (open || !returnFocus) return
        const now = Window.activeFocusItem
        if (!elsewhere(now) && returnFocus.visible && returnFocus.enabled)
            returnFocus.forceActiveFocus()
        returnFocus = null
    }
    // Tab past the last button comes back to the first, Shift+Tab before the first to the last
    // (the window's key input reads this).
    readonly property bool keepsFocus: open
    Connections {
        target: layer.Window.window
        enabled: layer.open
        function onActiveFocusItemChanged() {
            const item = layer.Window.activeFocusItem
            if (!item || !layer.holds(item)) Qt.callLater(layer.takeFocus)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.45
    }
    MouseArea {
        anchors.fill: parent
        enabled: layer.open
        acceptedButtons: Qt.AllButtons
        onClicked: Shell.closeShortcuts()
        onWheel: function (wheel) { wheel.accepted = true }
    }

    SoftShadow {
        anchors.fill: card
        radius: Theme.radius
    }
    Rectangle {
        id: card
        objectName: "shortcuts-card"
        anchors.centerIn: parent
        width: Math.min(440, layer.width - 40)
        height: Math.min(layer.height - 40, content.implicitHeight + 2 * content.y)
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
        clip: true
        // A press on the card stays on the card.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Column {
            id: content
            x: 24
            y: 20
            width: card.width - 2 * x
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(title.implicitHeight, close.implicitHeight)
                Text {
                    id: title
                    objectName: "shortcuts-title"
                    anchors.left: parent.left
                    anchors.right: close.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.lookup(I18n.s, "shortcuts.title")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontUi
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.text
                }
                IconButton {
                    id: close
                    objectName: "btn-close-shortcuts"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "close"
                    titleKey: "settings.close"
                    onClicked: Shell.closeShortcuts()
                }
            }

            Repeater {
                model: [
                    { keys: "Ctrl+,", textKey: "nav.settings" },
                    { keys: "Ctrl+L", textKey: "nav.lessons" },
                    { keys: "Ctrl+P", textKey: "nav.progress" },
                    { keys: "Ctrl+T", textKey: "home.test" },
                    { keys: "Ctrl+N", textKey: "home.newText" },
                    { keys: "Ctrl+R", textKey: "home.restart" },
                    { keys: "Ctrl++  Ctrl+−  Ctrl+0", textKey: "settings.interfaceScale" },
                    { keys: "F1", textKey: "shortcuts.title" },
                    { keys: "Esc", textKey: "shortcuts.escape" },
                    { keys: "Tab", textKey: "shortcuts.tab" },
                    { keys: "Enter", textKey: "shortcuts.press" },
                    { keys: "← →", textKey: "shortcuts.arrows" }
                ]
                delegate: Item {
                    id: line
                    required property var modelData
                    objectName: "shortcut-line"
                    width: content.width
                    height: Math.max(cap.height, what.implicitHeight)
                    // The key reads left to right in every language; its cap sits at the
                    // inline start.
                    Rectangle {
                        id: cap
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(64, keyText.implicitWidth + 16)
                        height: keyText.implicitHeight + 8
                        radius: 6
                        color: Theme.surface2
                        border.width: 1
                        border.color: Theme.borderStrong
                        Text {
                            id: keyText
                            anchors.centerIn: parent
                            text: line.modelData.keys
                            textFormat: Text.PlainText
                            font.family: Theme.fontLatin
                            font.pixelSize: Theme.textMd
                            font.weight: Font.Medium
                            color: Theme.text
                        }
                    }
                    Text {
                        id: what
                        anchors.left: cap.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignLeft
                        text: I18n.lookup(I18n.s, line.modelData.textKey)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.fontUi
                        font.pixelSize: Theme.textLg
                        color: Theme.textDim
                    }
                }
            }
        }
    }
}
