import QtQuick
import QtQuick.Templates as T
import Zentavo
import Zentavo.Host

// A link to the maker's page: accent, Latin face, underlined only under the pointer, a pointing
// hand. The address reads left to right in every language. It opens through the shell, which
// hands only web addresses to the system. Tab stops at it, and Space or Enter opens it, with the
// focus ring around the address.
Text {
    id: link
    property string url: "https://" + text
    textFormat: Text.PlainText
    text: I18n.lookup(I18n.s, "brand.url")
    font.family: Theme.fontLatin
    font.letterSpacing: Theme.scaled(0.3)
    font.underline: press.hovered
    color: Theme.accent
    T.AbstractButton {
        id: press
        anchors.fill: parent
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        text: link.text
        Accessible.role: Accessible.Link
        Accessible.name: link.text
        onClicked: Shell.openExternal(link.url)
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        FocusRing { control: press; anchors.margins: -3 }
    }
}
