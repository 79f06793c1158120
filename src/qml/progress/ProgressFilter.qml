import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The language filter: five chips in a row that wraps, at the inline end of the screen head. The
// pressed chip's language filters the totals, the chart and the history.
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

    Repeater {
        id: chips
        model: [
            { value: "all", labelKey: "progress.filter.all" },
            { value: "ug", labelKey: "lang.ug" },
            { value: "ar", labelKey: "lang.ar" },
            { value: "tr", labelKey: "lang.tr" },
            { value: "en", labelKey: "lang.en" }
        ]
        delegate: AbstractButton {
            id: chip
            required property var modelData
            readonly property bool active: Stats.filter === modelData.value
            objectName: "flang-" + modelData.value
            focusPolicy: Qt.TabFocus
            hoverEnabled: true
            topPadding: Theme.px(3)
            bottomPadding: Theme.px(3)
            leftPadding: Theme.px(11)
            rightPadding: Theme.px(11)
            text: I18n.lookup(I18n.s, modelData.labelKey)
            onClicked: Stats.setFilter(modelData.value)
            Accessible.role: Accessible.RadioButton
            Accessible.checked: active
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
