import QtQuick
import Zentavo
import Zentavo.Host

// One section of the settings panel: an optional upper-case title, then its views in a column as
// wide as the section. Every section after the first draws a hairline on top; short windows
// tighten the padding.
Item {
    id: section
    property string titleKey
    property bool first: false
    property real windowHeight: Window.height
    readonly property bool compactHeight: windowHeight > 0 && windowHeight <= 660
    default property alias content: column.data
    property alias spacing: column.spacing
    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Rectangle {
        visible: !section.first
        width: section.width
        height: 1
        color: Theme.border
    }
    Column {
        id: column
        width: section.width
        topPadding: Theme.px(section.compactHeight ? 12 : 16)
        bottomPadding: section.compactHeight ? 10 : 12
        Text {
            visible: section.titleKey !== ""
            Accessible.role: Accessible.Heading
            Accessible.name: text
            width: parent.width
            bottomPadding: Theme.px(10)
            text: I18n.lookup(I18n.s, section.titleKey)
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: Theme.textSm
            font.weight: Font.Bold
            font.letterSpacing: Theme.scaled(1.4)
            font.capitalization: Font.AllUppercase
            color: Theme.textDim
        }
    }
}
