import QtQuick
import Zentavo
import Zentavo.Host

// The box of a text input: the raised fill, a hairline with the small corner radius, and the
// focus colour on the line while `control` has the keyboard focus.
Rectangle {
    id: frame
    property Item control
    readonly property bool focused: control !== null && control.activeFocus
    implicitHeight: Theme.px(38)
    radius: Theme.radiusS
    color: Theme.surface2
    border.width: 1
    border.color: focused ? Theme.focus : control !== null && control.hovered ? Theme.borderStrong : Theme.border
    ColorFade on border.color {}
}
