import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// The home screen: live statistics, the practice label, the adaptive letter strip and the text,
// the keyboard area, the actions and the maker's footer. The text box gives way when the window is short; only when the rest
// does not fit either (a large interface in a small window) does the screen scroll.
Item {
    id: home
    property real windowWidth: 1100
    property real windowHeight: 760
    readonly property real gap: Theme.scaled(Math.min(16, Math.max(8, windowHeight * 0.016)))
    // Where typing goes, and the keyboard focus with it whenever nothing else holds it.
    readonly property Item typingTarget: display.typingTarget

    // A new run, or a key typed into the run, while a button of the home screen or the top bar
    // holds the focus brings the focus back to the text: Space would press the button rather than
    // type. Not while a panel or dialog is open: they keep the focus.
    function reclaim() {
        if (!visible || Shell.uiLocked) return
        if (Window.activeFocusItem !== typingTarget) typingTarget.forceActiveFocus()
    }
    Connections {
        target: Practice
        function onLayoutChanged() { home.reclaim() }
        function onCellsUpdated() { home.reclaim() }
    }

    Flickable {
        id: page
        objectName: "home-page"
        anchors.fill: parent
        contentWidth: width
        // Everything at its own height but the text box, which counts only its least.
        contentHeight: Math.max(height, column.implicitHeight - display.implicitHeight
                                        + display.Layout.minimumHeight + column.anchors.topMargin)
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZvScrollBar {}

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.topMargin: Theme.scaled(Math.min(14, Math.max(6, home.windowHeight * 0.014)))
            anchors.leftMargin: Theme.scaled(Math.min(48, Math.max(16, home.windowWidth * 0.04)))
            anchors.rightMargin: anchors.leftMargin
            spacing: home.gap

            Row {
                id: stats
                objectName: "live-stats"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(Theme.px(780), parent.width)
                readonly property bool compact: home.windowWidth <= 820
                spacing: Theme.px(compact ? 7 : 10)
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
                Layout.minimumHeight: Theme.px(20)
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

            // Above an adaptive run only: the run's letters, its focus and the next letter. Made
            // while one runs, so that other runs hold none of its chips and buttons.
            Loader {
                active: Practice.mode === "adaptive"
                visible: active
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(Theme.px(880), parent.width)
                sourceComponent: AdaptiveStrip {}
            }

            TextDisplay {
                id: display
                objectName: "text-display"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(Theme.px(880), parent.width)
                // The one view that gives way when the window is short (a layout item that does not
                // fill is fixed at its preferred height, so it fills up to its own height instead).
                Layout.preferredHeight: implicitHeight
                Layout.maximumHeight: implicitHeight
                // Above 100 % it keeps at least one whole line; the screen scrolls instead.
                Layout.minimumHeight: Theme.sizeScale > 1 ? Math.min(implicitHeight, lineBox + 2 * padV) : 0
                Layout.fillHeight: true
                windowWidth: home.windowWidth
                windowHeight: home.windowHeight
            }

            Item {
                objectName: "keyboard-wrap"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(Theme.px(880), parent.width)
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
                    spacing: Theme.scaled(Math.min(10, Math.max(4, home.windowHeight * 0.01)))
                    KeyboardView { width: parent.width; windowWidth: home.windowWidth; windowHeight: home.windowHeight }
                    FingerGuideView { width: parent.width; windowHeight: home.windowHeight }
                }
            }

            // The actions in one centred row; in a narrow window at a large size they wrap onto a
            // second row rather than push the screen wider than the window.
            Item {
                objectName: "home-actions"
                Layout.fillWidth: true
                Layout.topMargin: Theme.scaled(Math.min(10, Math.max(4, home.windowHeight * 0.01)))
                Layout.bottomMargin: Theme.scaled(Math.min(12, Math.max(6, home.windowHeight * 0.012)))
                implicitHeight: actions.implicitHeight
                Flow {
                    id: actions
                    readonly property real rowWidth: {
                        let sum = 0
                        for (let k = 0; k < children.length; ++k)
                            if (children[k].visible) sum += children[k].implicitWidth
                        return sum + spacing * Math.max(0, children.length - 1)
                    }
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, rowWidth)
                    spacing: Theme.px(10)
                    ZvButton { objectName: "btn-new-text"; primary: true; iconName: "newText"; textKey: "home.newText"; onClicked: Practice.newText() }
                    ZvButton { objectName: "btn-restart"; iconName: "restart"; titleKey: "home.restart"; implicitWidth: Theme.px(44); onClicked: Practice.restart() }
                    TestMenu {}
                    ZvButton { objectName: "btn-adaptive"; textKey: "home.adaptive"; titleKey: "home.adaptiveTip"; onClicked: Adaptive.start() }
                }
            }

            Column {
                objectName: "brand-footer"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.scaled(Math.min(13, Math.max(7, home.windowHeight * 0.014)))
                spacing: Theme.px(2)
                Text {
                    objectName: "footer-tagline"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    visible: home.windowHeight > 640
                    anchors.horizontalCenter: parent.horizontalCenter
                    // At most 660 wide, and 18 clear of the screen's inline ends.
                    width: Math.min(Theme.px(660), implicitWidth, home.width - Theme.px(36))
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: I18n.lookup(I18n.s, "brand.tagline")
                    font.family: Theme.fontUi
                    font.pixelSize: Theme.px(11)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Theme.px(11 * 1.5)
                    color: Theme.textFaint
                }
                BrandLink {
                    objectName: "footer-link"
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: Theme.px(11)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Theme.px(11 * 1.5)
                }
            }
        }
    }
}
