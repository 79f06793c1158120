import QtQuick
import Zentavo
import Zentavo.Host

// A screen that scrolls vertically (lessons, progress): the screen header with the back button
// and the title, then the screen's own content, with the screens' inline padding of 4 % of the
// window width held between 16 and 48. Children go below the header, as wide as the column.
// `headerEnd` takes views that sit at the header's inline end (the progress filter).
ScrollPane {
    id: page
    property string titleKey
    property real windowWidth: Window.width
    default property alias body: bodyColumn.data
    property alias headerEnd: headEnd.data
    // The width left beside the back button and the title, for views at the header's end that
    // wrap (the progress filter).
    readonly property real headerEndRoom: Math.max(0, width - 2 * inlinePadding - headStart.implicitWidth - Theme.px(16))
    inlinePadding: Theme.scaled(Math.min(48, Math.max(16, windowWidth * 0.04)))
    // Shown, the screen takes the keyboard focus at its start, on the back button (without a
    // ring until the keyboard moves it), so that Tab goes on into the screen.
    function takeFocus() { back.forceActiveFocus() }

    Item {
        objectName: "screen-head"
        width: parent.width
        implicitHeight: Theme.px(14) + Math.max(back.implicitHeight, title.implicitHeight, headEnd.implicitHeight) + Theme.px(10)
        height: implicitHeight
        Row {
            id: headStart
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: Theme.px(14)
            spacing: Theme.px(12)
            IconButton {
                id: back
                objectName: "btn-back"
                iconName: "back"
                titleKey: "nav.back"
                // The chevron points towards the inline start: mirrored right to left.
                mirrorIcon: page.LayoutMirroring.enabled
                onClicked: Shell.showScreen("home")
            }
            Text {
                id: title
                objectName: "screen-title"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                anchors.verticalCenter: back.verticalCenter
                text: I18n.lookup(I18n.s, page.titleKey)
                textFormat: Text.PlainText
                font.family: Theme.fontUi
                font.pixelSize: Theme.px(22)
                font.bold: true
                color: Theme.text
            }
        }
        Row {
            id: headEnd
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Theme.px(14)
            spacing: Theme.px(8)
        }
    }

    Column {
        id: bodyColumn
        width: parent.width
    }
}
