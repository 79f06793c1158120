import QtQuick
import QtQuick.Shapes
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The brand at the inline start, the streak chip and the screen buttons at the inline end;
// 10 above and below, 22 at the inline ends.
Item {
    id: bar
    property real windowHeight: Window.height
    implicitHeight: Theme.px(20) + Math.max(brand.implicitHeight, actions.implicitHeight)

    Row {
        id: brand
        objectName: "brand"
        Accessible.role: Accessible.StaticText
        Accessible.name: I18n.lookup(I18n.s, "app.title") + " — " + I18n.lookup(I18n.s, "brand.name")
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: Theme.px(22)
        spacing: Theme.px(10)
        Shape {
            objectName: "brand-mark"
            width: Theme.px(22)
            height: Theme.px(22)
            anchors.verticalCenter: parent.verticalCenter
            ShapePath {
                scale: Qt.size(Theme.px(22) / 24, Theme.px(22) / 24)
                strokeColor: Theme.accent
                strokeWidth: Theme.scaled(1.5)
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
                objectName: "app-title"
                anchors.left: parent.left
                text: I18n.lookup(I18n.s, "app.title")
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: Theme.px(bar.windowHeight <= 660 ? 17 : 19)
                font.bold: true
                font.letterSpacing: Theme.scaled(0.2)
                // Line height 1.12: tighter than the face's own line box, which Qt's line height
                // modes do not go below for a single line.
                height: Math.round(font.pixelSize * 1.12)
                verticalAlignment: Text.AlignVCenter
                color: Theme.text
            }
            // The maker's name is Latin and reads left to right; it still sits at the inline start.
            Text {
                objectName: "brand-maker"
                anchors.left: parent.left
                text: I18n.lookup(I18n.s, "brand.name")
                textFormat: Text.PlainText
                font.family: Theme.fontLatin
                font.pixelSize: Theme.textXs
                font.weight: Font.Medium
                font.letterSpacing: Theme.scaled(0.3)
                height: Theme.px(10.5 * 1.12)
                verticalAlignment: Text.AlignVCenter
                color: Theme.textDim
            }
        }
    }

    Row {
        id: actions
        objectName: "top-actions"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(22)
        spacing: Theme.px(8)
        // The chip keeps 6 of extra space at its inline end.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: chip.width + 6
            height: chip.height
            Rectangle {
                id: chip
                objectName: "streak-chip"
                readonly property bool zero: Shell.streak === 0
                state: zero ? "zero" : ""
                anchors.left: parent.left
                width: chipRow.implicitWidth + 22 + 2
                height: chipRow.implicitHeight + 8 + 2
                radius: height / 2
                color: Theme.chipBg
                border.width: 1
                border.color: Theme.border
                Accessible.role: Accessible.StaticText
                Accessible.name: I18n.lookup(I18n.s, "a11y.streak").replace("{n}", Shell.streak)
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: Theme.px(4)
                    Item {
                        // The 🔥 as the colour emoji face draws it, one picture per size
                        // (scripts/emoji_pictures.sh): the home screen opens no emoji face. The
                        // face draws at even sizes; the box is the glyph's advance by its line.
                        readonly property int em: Math.max(10, Math.min(26, 2 * Math.floor(Theme.px(13) / 2)))
                        y: Math.round((parent.height - height) / 2)
                        width: em * 1.0625
                        height: em
                        // At zero the flame fades; the number says it in the secondary ink.
                        opacity: chip.zero ? 0.45 : 1
                        Image {
                            // Each picture has 2 pixels of margin, where the glyph may reach.
                            x: -2
                            y: -2
                            source: "flame/" + parent.em + ".png"
                            smooth: false
                        }
                    }
                    Text {
                        id: num
                        objectName: "streak-num"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Shell.streak
                        font.family: Theme.fontFigures
                        font.bold: true
                        font.pixelSize: Theme.px(13)
                        color: chip.zero ? Theme.textDim : Theme.text
                    }
                }
                HoverHandler { id: chipHover }
                ZvToolTip {
                    visible: chipHover.hovered
                    text: I18n.lookup(I18n.s, "awards.streak")
                }
            }
        }
        IconButton {
            objectName: "btn-progress"; iconName: "progress"; titleKey: "nav.progress"
            onClicked: Shell.showScreen("progress")
        }
        IconButton {
            objectName: "btn-lessons"; iconName: "lessons"; titleKey: "nav.lessons"
            onClicked: Shell.showScreen("lessons")
        }
        IconButton {
            objectName: "btn-settings"; iconName: "settings"; titleKey: "nav.settings"
            onClicked: Shell.openPanel()
        }
    }
}
