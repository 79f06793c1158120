import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The hover title of a control, in the window's look: a small card of the surface colour with a
// hairline, the small corner radius, the interface face and the interface's writing direction.
// It shows after half a second under the pointer and fades in and out unless motion is reduced.
ToolTip {
    id: tip
    objectName: "tooltip"
    delay: 500
    topPadding: Theme.px(5)
    bottomPadding: Theme.px(5)
    leftPadding: Theme.px(10)
    rightPadding: Theme.px(10)
    font.family: Theme.fontUi
    font.pixelSize: Theme.px(12)

    contentItem: Text {
        objectName: "tooltip-text"
        // A popup lives in the window's overlay, outside the mirrored page: it mirrors itself.
        LayoutMirroring.enabled: Shell.rtl
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        objectName: "tooltip-card"
        color: Theme.surface
        border.width: 1
        border.color: Theme.borderStrong
        radius: Theme.radiusS
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Motion.reduced ? 0 : Motion.brightnessMs }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Motion.reduced ? 0 : Motion.brightnessMs }
    }
}
