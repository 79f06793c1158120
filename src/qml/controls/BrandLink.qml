import QtQuick
import Zentavo
import Zentavo.Host

// A link to the maker's page: accent, Latin face, underlined only under the pointer, a pointing
// hand. The address reads left to right in every language. It opens through the shell, which
// hands only web addresses to the system.
Text {
    id: link
    property string url: "https://" + text
    textFormat: Text.PlainText
    text: I18n.lookup(I18n.s, "brand.url")
    font.family: Theme.fontLatin
    font.letterSpacing: 0.3
    font.underline: area.containsMouse
    color: Theme.accent
    Accessible.role: Accessible.Link
    Accessible.name: text
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: Shell.openExternal(link.url)
    }
}
