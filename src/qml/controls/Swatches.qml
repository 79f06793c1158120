import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// The theme choice: a row of 30 discs, each split into its two colours side by side (`a` first in
// reading order, then `b`). The one whose value is `current` wears two rings outside its outline:
// 2 in the surface colour, then 2 in the accent. A swatch lifts by 2 under the pointer.
// `model` lists { value, a, b, titleKey }. The swatches are radio buttons, the current one
// checked; Tab stops at the current one (the first when none is), the arrow keys move the choice.
Row {
    id: swatches
    property var model: []
    property string current
    signal chosen(string value)
    readonly property bool anyActive: {
        for (const entry of model) {
            if (entry.value === current) return true
        }
        return false
    }
    spacing: Theme.px(12)
    topPadding: Theme.px(2)
    bottomPadding: Theme.px(2)

    // The arrow keys choose the neighbouring swatch and take the focus along; the ends wrap.
    function stepFrom(index, forward) {
        const n = repeater.count
        if (n === 0) return
        const item = repeater.itemAt((index + (forward ? 1 : n - 1)) % n)
        item.forceActiveFocus(Qt.TabFocusReason)
        chosen(item.value)
    }

    Repeater {
        id: repeater
        model: swatches.model
        delegate: T.RadioButton {
            id: swatch
            required property var modelData
            required property int index
            readonly property string value: modelData.value
            readonly property bool active: value === swatches.current
            // `current` says which is checked; a press only asks for it.
            checked: active
            autoExclusive: false
            Keys.onLeftPressed: swatches.stepFrom(index, mirrored)
            Keys.onRightPressed: swatches.stepFrom(index, !mirrored)
            Keys.onUpPressed: swatches.stepFrom(index, false)
            Keys.onDownPressed: swatches.stepFrom(index, true)
            // The colours at the left and the right edge, as drawn (`mirrored`: right to left).
            readonly property color leftColor: mirrored ? modelData.b : modelData.a
            readonly property color rightColor: mirrored ? modelData.a : modelData.b
            objectName: swatches.objectName + "-" + value
            implicitWidth: Theme.px(30)
            implicitHeight: Theme.px(30)
            focusPolicy: active || (index === 0 && !swatches.anyActive) ? Qt.TabFocus : Qt.NoFocus
            hoverEnabled: true
            padding: 0
            onClicked: {
                checked = Qt.binding(function () { return swatch.active })
                swatches.chosen(value)
            }
            ZvToolTip {
                visible: (swatch.hovered || swatch.visualFocus) && (swatch.modelData.titleKey || "") !== ""
                text: I18n.lookup(I18n.s, swatch.modelData.titleKey || "")
            }
            Accessible.name: I18n.lookup(I18n.s, modelData.titleKey || "")

            property real lift: hovered ? -2 : 0
            property real ring: Theme.px(active ? 2 : 0)
            transform: Translate { y: swatch.lift }
            Behavior on lift {
                enabled: !Motion.reduced
                NumberAnimation { duration: Motion.fadeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            }
            Behavior on ring {
                enabled: !Motion.reduced
                NumberAnimation { duration: Motion.fadeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            }

            background: Item {
                Rectangle {
                    objectName: "swatch-ring"
                    anchors.centerIn: parent
                    width: 30 + 4 * swatch.ring
                    height: width
                    radius: width / 2
                    color: Theme.accent
                    visible: swatch.ring > 0
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 30 + 2 * swatch.ring
                    height: width
                    radius: width / 2
                    color: Theme.surface
                    visible: swatch.ring > 0
                }
                Rectangle {
                    objectName: "swatch-disc"
                    anchors.fill: parent
                    radius: Theme.px(15)
                    border.width: 1
                    border.color: Theme.borderStrong
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: swatch.leftColor }
                        GradientStop { position: 0.5; color: swatch.leftColor }
                        GradientStop { position: 0.5001; color: swatch.rightColor }
                        GradientStop { position: 1; color: swatch.rightColor }
                    }
                }
                FocusRing { control: swatch; radius: width / 2; anchors.margins: -6 }
            }
        }
    }
}
