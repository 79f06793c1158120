import QtQuick
import QtQuick.Layouts
import Zentavo
import Zentavo.Host

// The home screen: live statistics, the practice label and text, the keyboard area, the actions
// and the maker's footer. It never scrolls; the text box gives way when the window is short.
Item {
    id: home
    property real windowWidth: 1100
    property real windowHeight: 760
    readonly property real gap: Math.min(16, Math.max(8, windowHeight * 0.016))

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Math.min(14, Math.max(6, home.windowHeight * 0.014))
        anchors.leftMargin: Math.min(48, Math.max(16, home.windowWidth * 0.04))
        anchors.rightMargin: anchors.leftMargin
        spacing: home.gap

        Row {
            id: stats
            objectName: "live-stats"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(780, parent.width)
            readonly property bool compact: home.windowWidth <= 820
            spacing: compact ? 7 : 10
            readonly property real cardWidth: (width - 3 * spacing) / 4
            Accessible.role: Accessible.Grouping
            Accessible.name: I18n.lookup(I18n.s, "a11y.liveStats")
            StatCard { objectName: "stat-wpm"; width: stats.cardWidth; value: Practice.wpm; captionKey: "stats.wpm"; accented: true; windowHeight: home.windowHeight; compactWidth: stats.compact }
            StatCard { objectName: "stat-acc"; width: stats.cardWidth; value: Practice.acc; captionKey: "stats.acc"; windowHeight: home.windowHeight; compactWidth: stats.compact }
            StatCard { objectName: "stat-time"; width: stats.cardWidth; value: Practice.time; captionKey: "stats.time"; windowHeight: home.windowHeight; compactWidth: stats.compact }
            StatCard { objectName: "stat-err"; width: stats.cardWidth; value: Practice.err; captionKey: "stats.errors"; windowHeight: home.windowHeight; compactWidth: stats.compact }
        }

        Text {
            objectName: "practice-label"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            Layout.minimumHeight: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: Theme.textLg
            font.family: Practice.labelTime !== "" ? Theme.fontFigures : Theme.fontUi
            color: Practice.labelTime !== "" ? Theme.accent : Theme.textDim
            text: Practice.labelTime !== "" ? Practice.labelTime
                  : Practice.lessonLabel !== "" ? Practice.lessonLabel
                  : I18n.lookup(I18n.s, "modes." + Practice.mode)
        }

        TextDisplay {
            objectName: "text-display"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(880, parent.width)
            // The one view that gives way when the window is short (a layout item that does not
            // fill is fixed at its preferred height, so it fills up to its own height instead).
            Layout.preferredHeight: implicitHeight
            Layout.maximumHeight: implicitHeight
            Layout.minimumHeight: 0
            Layout.fillHeight: true
            windowWidth: home.windowWidth
            windowHeight: home.windowHeight
        }

        Item {
            objectName: "keyboard-wrap"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(880, parent.width)
            Layout.fillHeight: true
            // The keyboard and hands never shrink; the text box gives way instead.
            Layout.minimumHeight: keyboardColumn.implicitHeight
            // For a screen reader the board and the hands are one element that names the next
            // key and finger; their single keys are no stops of their own. It stays when both
            // are hidden from sight: the reader's learner still needs the next key.
            Accessible.role: Accessible.StaticText
            Accessible.name: Keyboard.nextKeyWords
            Accessible.description: I18n.lookup(I18n.s, "a11y.keyboard")
            Column {
                id: keyboardColumn
                width: parent.width
                spacing: Math.min(10, Math.max(4, home.windowHeight * 0.01))
                KeyboardView { width: parent.width; windowWidth: home.windowWidth; windowHeight: home.windowHeight }
                FingerGuideView { width: parent.width; windowHeight: home.windowHeight }
            }
        }

        Row {
            objectName: "home-actions"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Math.min(10, Math.max(4, home.windowHeight * 0.01))
            Layout.bottomMargin: Math.min(12, Math.max(6, home.windowHeight * 0.012))
            spacing: 10
            ZvButton { objectName: "btn-new-text"; primary: true; iconName: "newText"; textKey: "home.newText"; onClicked: Practice.newText() }
            ZvButton { objectName: "btn-restart"; iconName: "restart"; titleKey: "home.restart"; implicitWidth: 44; onClicked: Practice.restart() }
            TestMenu {}
        }

        Column {
            objectName: "brand-footer"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Math.min(13, Math.max(7, home.windowHeight * 0.014))
            spacing: 2
            Text {
                objectName: "footer-tagline"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: home.windowHeight > 640
                anchors.horizontalCenter: parent.horizontalCenter
                // At most 660 wide, and 18 clear of the screen's inline ends.
                width: Math.min(660, implicitWidth, home.width - 36)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: I18n.lookup(I18n.s, "brand.tagline")
                font.family: Theme.fontUi
                font.pixelSize: 11
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(11 * 1.5)
                color: Theme.textFaint
            }
            BrandLink {
                objectName: "footer-link"
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 11
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(11 * 1.5)
            }
        }
    }
}
