import QtQuick
import Zentavo
import Zentavo.Host

// A labelled slider, laid out like a switch row: the label at the start, the slider at the end,
// growing up to 172 wide. `valueText`, when set, leads the label as a bold accent figure.
Item {
    id: row
    property string textKey
    property string text: I18n.lookup(I18n.s, textKey)
    property string valueText
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property alias sliderName: slider.objectName
    property alias valueName: valueLabel.objectName
    // The slider's accessible name; the label's text unless set.
    property string accessibleName: text
    readonly property alias control: slider
    // Every movement by the learner, not a value set from outside.
    signal moved(real value)

    implicitWidth: label.implicitWidth + 14 + slider.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, slider.implicitHeight) + Theme.px(14)

    Row {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.px(4)
        Text {
            id: valueLabel
            objectName: "range-value"
            visible: row.valueText !== ""
            anchors.baseline: caption.baseline
            text: row.valueText
            textFormat: Text.PlainText
            font.family: Theme.fontFigures
            font.bold: true
            font.pixelSize: Theme.px(14)
            color: Theme.accent
        }
        Text {
            id: caption
            text: row.text
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.px(14)
            color: Theme.text
        }
    }
    ZvSlider {
        id: slider
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(Theme.px(172), row.width - label.implicitWidth - Theme.px(14)))
        onMoved: row.moved(value)
        Accessible.name: row.accessibleName
    }
}
