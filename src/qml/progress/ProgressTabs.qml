import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// The four tab buttons over a thin rule; the shown tab's label is in the accent colour with an
// accent bar lying on the rule. They are page tabs, the shown one selected; Tab stops at it and
// the arrow keys show the neighbouring tab.
Item {
    id: tabs
    objectName: "progress-tabs"
    property bool narrow: false
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 1 + 14

    Rectangle {
        objectName: "tabs-rule"
        anchors.left: parent.left
        anchors.right: parent.right
        y: row.height
        height: 1
        color: Theme.border
    }

    function stepFrom(index, forward) {
        const n = buttons.count
        const tab = buttons.itemAt((index + (forward ? 1 : n - 1)) % n)
        tab.forceActiveFocus(Qt.TabFocusReason)
        Stats.setTab(tab.modelData.value)
    }

    Row {
        id: row
        spacing: Theme.px(2)
        Repeater {
            id: buttons
            model: [
                { value: "chart", labelKey: "progress.tab.chart" },
                { value: "heatmap", labelKey: "progress.tab.heatmap" },
                { value: "history", labelKey: "progress.tab.history" },
                { value: "awards", labelKey: "progress.tab.awards" }
            ]
            delegate: T.TabButton {
                id: tab
                required property var modelData
                required property int index
                readonly property bool active: Stats.tab === modelData.value
                objectName: "tab-btn-" + modelData.value
                checked: active
                autoExclusive: false
                implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
                implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
                focusPolicy: active ? Qt.TabFocus : Qt.NoFocus
                Keys.onLeftPressed: tabs.stepFrom(index, tab.mirrored)
                Keys.onRightPressed: tabs.stepFrom(index, !tab.mirrored)
                hoverEnabled: true
                topPadding: Theme.px(tabs.narrow ? 8 : 9)
                bottomPadding: topPadding
                leftPadding: Theme.px(tabs.narrow ? 11 : 15)
                rightPadding: leftPadding
                text: I18n.lookup(I18n.s, modelData.labelKey)
                onClicked: {
                    checked = Qt.binding(function () { return tab.active })
                    Stats.setTab(modelData.value)
                }
                Accessible.name: text
                // A page tab tells the shown page as selected, not checked.
                Accessible.selectable: true
                Accessible.selected: active

                background: Item {
                    // The underline: transparent unless shown, 1 below the button, on the rule.
                    Rectangle {
                        objectName: "tab-bar"
                        x: 8
                        width: parent.width - 16
                        y: parent.height - 1
                        height: Theme.px(2)
                        radius: Theme.px(2)
                        color: tab.active ? Theme.accent : Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0)
                        ColorFade on color {}
                    }
                    FocusRing { control: tab; anchors.margins: -2 }
                }
                contentItem: Text {
                    text: tab.text
                    textFormat: Text.PlainText
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.textLg
                    color: tab.active ? Theme.accent : tab.hovered ? Theme.text : Theme.textDim
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    ColorFade on color {}
                }
            }
        }
    }
}
