import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Basic
import Zentavo

// The brand at the inline start, the screen buttons at the inline end.
Item {
    id: bar
    property real windowHeight: 760
    implicitHeight: 58

    Row {
        objectName: "brand"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 22
        spacing: 10
        Shape {
            objectName: "brand-mark"
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            ShapePath {
                scale: Qt.size(22 / 24, 22 / 24)
                strokeColor: Theme.accent
                strokeWidth: 1.5
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: "M 12 1.5 L 14.2 9.8 L 22.5 12 L 14.2 14.2 L 12 22.5 L 9.8 14.2 L 1.5 12 L 9.8 9.8 Z" }
            }
        }
        Column {
            objectName: "brand-text"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: I18n.lookup(I18n.s, "app.title")
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: bar.windowHeight <= 660 ? 17 : 19
                font.bold: true
                font.letterSpacing: 0.2
                color: Theme.text
            }
            Text {
                objectName: "brand-maker"
                LayoutMirroring.enabled: false
                text: I18n.lookup(I18n.s, "brand.name")
                textFormat: Text.PlainText
                font.family: Theme.fontLatin
                font.pixelSize: Math.round(10.5)
                font.weight: 500
                font.letterSpacing: 0.3
                color: Theme.textDim
            }
        }
    }

    Row {
        objectName: "top-actions"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 22
        spacing: 8
        Rectangle {
            objectName: "streak-chip"
            anchors.verticalCenter: parent.verticalCenter
            width: chipRow.implicitWidth + 22
            height: chipRow.implicitHeight + 8
            radius: height / 2
            color: Theme.chipBg
            border.width: 1
            border.color: Theme.border
            opacity: AppShell.streak === 0 ? 0.45 : 1
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 4
                Text { text: "🔥"; font.family: Theme.fontEmoji; font.pixelSize: 13 }
                Text {
                    objectName: "streak-num"
                    text: AppShell.streak
                    font.family: Theme.fontLatin
                    font.bold: true
                    font.pixelSize: 13
                    color: Theme.text
                }
            }
            HoverHandler { id: chipHover }
            ToolTip.visible: chipHover.hovered
            ToolTip.text: I18n.lookup(I18n.s, "awards.streak")
        }
        Item { width: 6; height: 1 }
        IconButton { objectName: "btn-progress"; iconName: "progress"; titleKey: "nav.progress"; onClicked: AppShell.showScreen("progress") }
        IconButton { objectName: "btn-lessons"; iconName: "lessons"; titleKey: "nav.lessons"; onClicked: AppShell.showScreen("lessons") }
        IconButton { objectName: "btn-settings"; iconName: "settings"; titleKey: "nav.settings" }
    }
}
