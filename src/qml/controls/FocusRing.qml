import QtQuick
import Zentavo
import Zentavo.Host

// The keyboard-focus ring: 2 wide, 2 outside its parent, for `control` only while it has focus
// from the keyboard (Qt's visualFocus: Tab, Backtab, a shortcut). A pointer press on the control
// takes the ring away, as it never shows after a pointer press.
Rectangle {
    id: ring
    objectName: "focus-ring"
    property Item control
    anchors.fill: parent
    anchors.margins: -4
    radius: Theme.radiusS
    color: "transparent"
    border.width: 2
    border.color: Theme.focus
    // Set by a pointer press while focused; cleared when the focus leaves.
    property bool pointerPressed: false
    visible: control !== null && control.visualFocus && !pointerPressed

    Connections {
        target: ring.control
        ignoreUnknownSignals: true
        function onPressedChanged() {
            if (ring.control.pressed) ring.pointerPressed = true
        }
        function onActiveFocusChanged() {
            if (!ring.control.activeFocus) ring.pointerPressed = false
        }
    }
}
