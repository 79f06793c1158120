import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// A vertically scrolling area with the 9-wide scroll bar at its inline end. Children go into a
// column as wide as the area. The mouse wheel glides; under reduced motion it jumps. Dragging the
// content does nothing, as on a desktop page; the scroll bar can be dragged. A view inside that
// takes the keyboard focus is scrolled into sight (`followFocus`), and Page Up and Page Down that
// the focused view leaves unused scroll by most of a page, so that text with nothing to focus
// in it can be read from the keyboard too.
Flickable {
    id: pane
    property bool followFocus: true
    default property alias content: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    property real inlinePadding: 0
    contentWidth: width
    contentHeight: column.implicitHeight
    interactive: false
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    readonly property real maxY: Math.max(0, contentHeight - height)
    onMaxYChanged: if (contentY > maxY) contentY = maxY

    // Scrolls by a step, the way a wheel notch does.
    function scrollBy(dy) {
        const target = Math.max(0, Math.min(maxY, (glide.running ? glide.to : contentY) + dy))
        glide.stop()
        if (Motion.reduced) {
            contentY = target
        } else {
            glide.from = contentY
            glide.to = target
            glide.start()
        }
    }

    // Scrolls just enough to show `item` whole, with room for its focus ring.
    function reveal(item) {
        glide.stop()
        const top = item.mapToItem(pane.contentItem, 0, 0).y - 12
        const bottom = top + item.height + 24
        if (top < pane.contentY) pane.contentY = Math.max(0, top)
        else if (bottom > pane.contentY + pane.height) pane.contentY = Math.min(pane.maxY, Math.max(0, bottom - pane.height))
    }
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === pane.contentItem) return true
        }
        return false
    }
    Connections {
        target: pane.Window.window
        enabled: pane.followFocus && pane.visible
        function onActiveFocusItemChanged() {
            const item = pane.Window.activeFocusItem
            if (item && pane.holds(item)) pane.reveal(item)
        }
    }

    Keys.onPressed: function (event) {
        if (event.key !== Qt.Key_PageDown && event.key !== Qt.Key_PageUp) return
        pane.scrollBy((event.key === Qt.Key_PageDown ? 1 : -1) * pane.height * 0.85)
        event.accepted = true
    }

    NumberAnimation {
        id: glide
        target: pane
        property: "contentY"
        duration: Motion.layerMs
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Motion.easeOut
    }

    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: function (event) {
            if (event.pixelDelta.y !== 0) {
                glide.stop()
                pane.contentY = Math.max(0, Math.min(pane.maxY, pane.contentY - event.pixelDelta.y))
            } else {
                pane.scrollBy(-event.angleDelta.y / 120 * 60)
            }
        }
    }

    Column {
        id: column
        x: pane.inlinePadding
        width: pane.width - 2 * pane.inlinePadding
    }

    ScrollBar.vertical: ZvScrollBar {
        parent: pane
        anchors.top: pane.top
        anchors.bottom: pane.bottom
        anchors.right: pane.right
    }
}
