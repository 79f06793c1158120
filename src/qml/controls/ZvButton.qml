import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// A button: icon and text in a centred row. `kind` picks the look: "primary" (accent fill),
// "ghost" (surface fill) or "danger" (error outline). `armed` is the second step of a two-step
// confirmation: error fill and a ring that pulses out once a second. `fullWidth` stretches it
// across its container. The text is the string key's text unless `text` is set.
AbstractButton {
    id: button
    property bool primary: false
    property string kind: primary ? "primary" : "ghost"
    property bool armed: false
    property bool fullWidth: false
    property string iconName
    property string textKey
    property string titleKey
    // Set while something drawn over the window (a file dialog) holds the learner's attention.
    property bool tipHeld: false
    readonly property bool hot: hovered && enabled

    text: textKey !== "" ? I18n.lookup(I18n.s, textKey) : ""
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    topPadding: Theme.px(9)
    bottomPadding: Theme.px(9)
    leftPadding: Theme.px(18)
    rightPadding: Theme.px(18)
    implicitWidth: row.implicitWidth + leftPadding + rightPadding + 2
    implicitHeight: row.implicitHeight + topPadding + bottomPadding + 2
    width: fullWidth && parent ? parent.width : implicitWidth
    Layout.fillWidth: fullWidth
    ZvToolTip {
        visible: button.titleKey !== "" && !button.tipHeld && (button.hot || button.visualFocus)
        text: I18n.lookup(I18n.s, button.titleKey)
    }
    Accessible.name: text !== "" ? text : I18n.lookup(I18n.s, titleKey)

    // CSS-like brightness: every channel times the factor.
    function brighter(c, f) {
        return Qt.rgba(Math.min(1, c.r * f), Math.min(1, c.g * f), Math.min(1, c.b * f), c.a)
    }

    // Disabled: the theme's quiet fill, hairline and faint ink, whatever the kind; no hover.
    readonly property color fill: !enabled ? Theme.surface2
        : armed ? Theme.errorBg
        : kind === "primary" ? Theme.accent
        : kind === "danger" ? (hot ? Theme.errorBg : "transparent")
        : Theme.surface
    readonly property color outline: !enabled ? Theme.border
        : armed || kind === "danger" ? Theme.error
        : kind === "primary" ? "transparent"
        : hot ? Theme.borderStrong : Theme.border
    readonly property color ink: !enabled ? Theme.textFaint
        : armed || kind === "danger" ? Theme.error
        : kind === "primary" ? Theme.textOnAccent : Theme.text
    property real brightness: kind === "primary" && hot && !armed ? 1.08 : 1

    // The whole button moves down by 1 while pressed.
    transform: Translate {
        y: button.pressed ? 1 : 0
        Behavior on y {
            enabled: !Motion.reduced
            NumberAnimation { duration: Motion.pressMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
        }
    }
    Behavior on brightness {
        enabled: !Motion.reduced
        NumberAnimation { duration: Motion.brightnessMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
    }

    background: Item {
        Rectangle {
            id: pulse
            objectName: "armed-pulse"
            property real spread: 0
            anchors.fill: parent
            anchors.margins: -spread
            radius: face.radius + spread
            color: "transparent"
            border.width: spread
            border.color: Theme.error
            opacity: 0
            visible: button.armed && spread > 0
            SequentialAnimation {
                running: button.armed && !Motion.reduced && button.visible
                loops: Animation.Infinite
                onStopped: { pulse.spread = 0; pulse.opacity = 0 }
                ParallelAnimation {
                    NumberAnimation {
                        target: pulse; property: "spread"; from: 0; to: 9; duration: Motion.pulseMs
                        easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut
                    }
                    NumberAnimation {
                        target: pulse; property: "opacity"; from: 0.4; to: 0; duration: Motion.pulseMs
                        easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut
                    }
                }
            }
        }
        Rectangle {
            id: face
            objectName: "btn-face"
            anchors.fill: parent
            radius: Theme.px(12)
            color: button.brighter(button.fill, button.brightness)
            border.width: 1
            border.color: button.outline
            ColorFade on color {}
            ColorFade on border.color {}
        }
        FocusRing { control: button }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.px(8)
            IconShape {
                visible: button.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                color: label.color
            }
            Text {
                id: label
                objectName: "btn-label"
                visible: button.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                // A full-width button wraps a text longer than its width (the erase question).
                width: button.fullWidth ? Math.min(implicitWidth, button.availableWidth - 2) : implicitWidth
                wrapMode: button.fullWidth ? Text.Wrap : Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                text: button.text
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: Theme.textXl
                font.weight: Font.Medium
                color: button.brighter(button.ink, button.brightness)
                ColorFade on color {}
            }
        }
    }
}
