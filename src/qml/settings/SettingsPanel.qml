import QtQuick
import Zentavo

// The settings drawer against the window's inline end: 370 wide (at most 92 % of the window),
// full height, above the dimming overlay. Closed, it waits just beyond the end edge; open, it
// slides in over .25 s. The head stays on top while the body scrolls under it. Sections go into
// the body as children, in order.
Item {
    id: panel
    objectName: "settings-panel"
    property real windowWidth: Window.width
    property real windowHeight: Window.height
    readonly property bool open: AppShell.panelOpen
    readonly property bool compactHeight: windowHeight > 0 && windowHeight <= 660
    default property alias sections: body.content
    readonly property alias bodyPane: body

    width: Math.min(370, windowWidth * 0.92)
    // Anchored rather than placed, so that the root's mirroring moves it to the left edge.
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: open ? 0 : -width - 30  // beyond the edge, shadow and all
    Behavior on anchors.rightMargin {
        enabled: !Motion.reduced
        NumberAnimation { duration: Motion.slideMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
    }
    visible: open || anchors.rightMargin > -width - 30
    // Presses and wheel turns on the panel stay on the panel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function (wheel) { wheel.accepted = true }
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

    ScrollPane {
        id: body
        objectName: "panel-body"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        inlinePadding: 20
        topPadding: 2
        bottomPadding: 28
    }

    Rectangle {
        id: head
        objectName: "panel-head"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        readonly property real padTop: panel.compactHeight ? 10 : 14
        readonly property real padBottom: panel.compactHeight ? 8 : 12
        height: padTop + Math.max(title.implicitHeight, close.implicitHeight) + padBottom + 1
        color: Theme.surface
        Text {
            id: title
            objectName: "panel-title"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: close.verticalCenter
            text: I18n.lookup(I18n.s, "settings.title")
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: 18
            font.bold: true
            color: Theme.text
        }
        IconButton {
            id: close
            objectName: "btn-close-settings"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.topMargin: head.padTop
            iconName: "close"
            onClicked: AppShell.closePanel()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }
}
