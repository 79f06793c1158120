import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// A row of mutually exclusive choices in a sunken pill. `model` lists the segments as
// { value, label } or { value, labelKey }, with an optional emoji `icon`; the one whose value is
// `current` is active (none when nothing matches). Segments grow to share the row equally.
// `wrap` lets them flow onto further lines, each line shared out on its own. The segments are
// radio buttons, the active one checked; Tab stops at the active one (the first when none is),
// and the arrow keys move the choice along the row. `even` is the
// sound-type group's form: equal widths while the longest label fits them, else each label's own
// width with the rest shared out, else further lines; tight padding and small text that compact
// widths leave alone.
Rectangle {
    id: group
    property var model: []
    property string current
    property bool wrap: false
    property bool even: false
    property real windowWidth: Window.width
    property real windowHeight: Window.height
    readonly property bool compact: windowWidth > 0 && windowWidth <= 760
    signal chosen(string value)

    readonly property real padV: Theme.px(compact ? 6 : 7)
    readonly property real padH: Theme.px(even ? 4 : compact ? 9 : 12)
    readonly property int textSize: even ? Math.round(Theme.scaled(Math.min(11.5, Math.max(9.5, windowHeight * 0.015))))
                                         : compact ? Theme.textMd : Theme.textLg
    readonly property real gap: 4
    readonly property real inset: 5  // the outline and 4 of padding
    property int lines: 1
    readonly property bool anyActive: {
        for (const entry of model) {
            if (entry.value === current) return true
        }
        return false
    }

    color: Theme.surface2
    border.width: 1
    border.color: Theme.border
    radius: wrap || lines > 1 ? 16 : height / 2
    implicitWidth: naturalWidth()
    implicitHeight: 2 * inset + lines * segmentHeight + (lines - 1) * gap
    readonly property real segmentHeight: repeater.count > 0 && repeater.itemAt(0)
                                          ? repeater.itemAt(0).implicitHeight : textSize + 2 * padV

    function naturalWidth() {
        let sum = 0
        for (let k = 0; k < repeater.count; ++k) {
            const item = repeater.itemAt(k)
            if (item) sum += even ? 0 : item.implicitWidth
        }
        return sum + Math.max(0, repeater.count - 1) * gap + 2 * inset
    }

    // Places the segments line by line; in right-to-left layouts each line runs from the right.
    function relayout() {
        const items = []
        for (let k = 0; k < repeater.count; ++k) {
            if (repeater.itemAt(k)) items.push(repeater.itemAt(k))
        }
        const inner = Math.max(0, width - 2 * inset)
        const mirrored = LayoutMirroring.enabled
        const natural = items.map(item => item.implicitWidth)
        const lineList = []
        // Fills lines in order, a segment on the next line when it no longer fits.
        function flow() {
            let line = [], used = 0
            for (const w of natural) {
                if (line.length > 0 && used + gap + w > inner) {
                    lineList.push(line)
                    line = []
                    used = 0
                }
                used += (line.length > 0 ? gap : 0) + w
                line.push(w)
            }
            if (line.length > 0) lineList.push(line)
        }
        const gaps = Math.max(0, items.length - 1) * gap
        if (even) {
            // No label is cut: equal widths only while the longest label fits one of them.
            const equal = (inner - gaps) / Math.max(1, items.length)
            if (natural.every(w => w <= equal)) lineList.push(natural.map(() => 0))
            else if (natural.reduce((a, b) => a + b, 0) + gaps <= inner) lineList.push(natural)
            else flow()
        } else if (wrap) {
            flow()
        } else {
            lineList.push(natural)
        }
        let k = 0
        lineList.forEach((widths, row) => {
            const taken = widths.reduce((a, b) => a + b, 0) + (widths.length - 1) * gap
            const share = Math.max(0, inner - taken) / widths.length
            let x = inset
            for (const w of widths) {
                const item = items[k++]
                item.width = w + share
                item.height = segmentHeight
                item.y = inset + row * (segmentHeight + gap)
                item.x = mirrored ? width - x - item.width : x
                x += item.width + gap
            }
        })
        lines = Math.max(1, lineList.length)
    }
    function schedule() { Qt.callLater(relayout) }

    // The arrow keys choose the neighbouring segment (as drawn: left is left in either direction)
    // and take the focus along; the ends wrap around.
    function stepFrom(index, forward) {
        const n = repeater.count
        if (n === 0) return
        const item = repeater.itemAt((index + (forward ? 1 : n - 1)) % n)
        item.forceActiveFocus(Qt.TabFocusReason)
        chosen(item.value)
    }

    onWidthChanged: schedule()
    onModelChanged: schedule()
    onEvenChanged: schedule()
    onWrapChanged: schedule()
    onSegmentHeightChanged: schedule()
    LayoutMirroring.onEnabledChanged: schedule()
    Component.onCompleted: schedule()

    Repeater {
        id: repeater
        model: group.model
        onItemAdded: group.schedule()
        delegate: T.RadioButton {
            id: segment
            required property var modelData
            required property int index
            readonly property string value: modelData.value
            readonly property bool active: value === group.current
            // The group's `current` says which is checked; a press only asks for it.
            checked: active
            autoExclusive: false
            objectName: group.objectName + "-" + value
            Keys.onLeftPressed: group.stepFrom(index, group.LayoutMirroring.enabled)
            Keys.onRightPressed: group.stepFrom(index, !group.LayoutMirroring.enabled)
            Keys.onUpPressed: group.stepFrom(index, false)
            Keys.onDownPressed: group.stepFrom(index, true)
            // One Tab stop for the group.
            focusPolicy: active || (index === 0 && !group.anyActive) ? Qt.TabFocus : Qt.NoFocus
            hoverEnabled: true
            clip: group.even
            topPadding: group.padV
            bottomPadding: group.padV
            leftPadding: group.padH
            rightPadding: group.padH
            implicitWidth: content.implicitWidth + leftPadding + rightPadding
            implicitHeight: content.implicitHeight + topPadding + bottomPadding
            onImplicitWidthChanged: group.schedule()
            onClicked: {
                checked = Qt.binding(function () { return segment.active })
                group.chosen(value)
            }
            Accessible.name: label.text

            readonly property color ink: active ? Theme.textOnAccent : hovered ? Theme.text : Theme.textDim

            background: Rectangle {
                objectName: "segment-fill"
                radius: height / 2
                color: segment.active ? Theme.accent : Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0)
                ColorFade on color {}
                FocusRing { control: segment }
            }
            contentItem: Item {
                implicitWidth: content.implicitWidth
                implicitHeight: content.implicitHeight
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: Theme.px(5)
                    Text {
                        visible: text !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        text: segment.modelData.icon || ""
                        textFormat: Text.PlainText
                        font.family: Theme.fontEmoji
                        font.pixelSize: group.textSize
                    }
                    Text {
                        id: label
                        objectName: "segment-label"
                        anchors.verticalCenter: parent.verticalCenter
                        text: segment.modelData.labelKey ? I18n.lookup(I18n.s, segment.modelData.labelKey)
                                                         : (segment.modelData.label || "")
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        font.family: Theme.fontUi
                        font.pixelSize: group.textSize
                        color: segment.ink
                        ColorFade on color {}
                    }
                }
            }
        }
    }
}
