import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// The language filter: five chips in a row that wraps, at the inline end of the screen head. The
// pressed chip's language filters the totals, the chart and the history. The chips are radio
// buttons, the filter's checked; Tab stops at it, the arrow keys move the choice.
Flow {
    id: filter
    objectName: "progress-filter"
    property real room: 10000  // the width the head leaves
    property real lineHeight: 38  // the head's back button: one line of chips centres on it
    spacing: Theme.px(6)
    topPadding: chips.count > 0 && chips.itemAt(0) ? Math.max(0, (lineHeight - chips.itemAt(0).implicitHeight) / 2) : 0
    width: Math.min(room, naturalWidth)
    readonly property real naturalWidth: {
        let sum = 0
        for (let k = 0; k < chips.count; ++k) {
            const chip = chips.itemAt(k)
            if (chip) sum += chip.implicitWidth
        }
        return sum + Math.max(0, chips.count - 1) * spacing
    }

    // The arrow keys choose the neighbouring chip (as drawn) and take the focus along; the ends
    // wrap.
    function stepFrom(index, forward) {
        const n = chips.count
        const chip = chips.itemAt((index + (forward ? 1 : n - 1)) % n)
        chip.forceActiveFocus(Qt.TabFocusReason)
        Stats.setFilter(chip.modelData.value)
    }

    Repeater {
        id: chips
        model: [
            { value: "all", labelKey: "progress.filter.all" },
            { value: "ug", labelKey: "lang.ug" },
            { value: "ar", labelKey: "lang.ar" },
            { value: "tr", labelKey: "lang.tr" },
            { value: "en", labelKey: "lang.en" }
        ]
        delegate: T.RadioButton {
            id: chip
            required property var modelData
            required property int index
            readonly property bool active: Stats.filter === modelData.value
            objectName: "flang-" + modelData.value
            checked: active
            autoExclusive: false
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
            focusPolicy: active ? Qt.TabFocus : Qt.NoFocus
            Keys.onLeftPressed: filter.stepFrom(index, chip.mirrored)
            Keys.onRightPressed: filter.stepFrom(index, !chip.mirrored)
            Keys.onUpPressed: filter.stepFrom(index, false)
            Keys.onDownPressed: filter.stepFrom(index, true)
            hoverEnabled: true
            topPadding: Theme.px(3)
            bottomPadding: Theme.px(3)
            leftPadding: Theme.px(11)
            rightPadding: Theme.px(11)
            text: I18n.lookup(I18n.s, modelData.labelKey)
            onClicked: {
                checked = Qt.binding(function () { return chip.active })
                Stats.setFilter(modelData.value)
            }
            Accessible.name: text

            readonly property color ink: active ? Theme.textOnAccent : hovered ? Theme.text : Theme.textDim

            background: Rectangle {
                radius: height / 2
                color: chip.active ? Theme.accent : Theme.chipBg
                border.width: 1
                border.color: chip.active ? "transparent" : chip.hovered ? Theme.borderStrong : Theme.border
                ColorFade on color {}
                ColorFade on border.color {}
                FocusRing { control: chip; radius: height / 2 + 4 }
            }
            contentItem: Text {
                text: chip.text
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: Theme.textMd
                color: chip.ink
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                ColorFade on color {}
            }
        }
    }
}
