import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The four tab buttons over a thin rule; the shown tab's label is in the accent colour with an
// accent bar lying on the rule.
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

    Row {
        id: row
        spacing: Theme.px(2)
        Repeater {
            model: [
                { value: "chart", labelKey: "progress.tab.chart" },
                { value: "heatmap", labelKey: "progress.tab.heatmap" },
                { value: "history", labelKey: "progress.tab.history" },
                { value: "awards", labelKey: "progress.tab.awards" }
            ]
            delegate: AbstractButton {
                id: tab
                required property var modelData
                readonly property bool active: Stats.tab === modelData.value
                objectName: "tab-btn-" + modelData.value
                focusPolicy: Qt.TabFocus
                hoverEnabled: true
                topPadding: Theme.px(tabs.narrow ? 8 : 9)
                bottomPadding: topPadding
                leftPadding: Theme.px(tabs.narrow ? 11 : 15)
                rightPadding: leftPadding
                text: I18n.lookup(I18n.s, modelData.labelKey)
                onClicked: Stats.setTab(modelData.value)
                Accessible.role: Accessible.PageTab
                Accessible.checked: active
                Accessible.name: text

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
