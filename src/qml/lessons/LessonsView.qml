import QtQuick
import Zentavo
import Zentavo.Host

// The lessons list: the adaptive practice card, then six stage sections of lesson cards for the
// interface language, as wide as the screen up to 980 and centred. Children of the screen's header come first (`header`), so
// the whole screen scrolls as one page.
Item {
    id: view
    objectName: "lessons-list"
    property real windowWidth: Window.width
    readonly property bool narrow: windowWidth <= 760
    width: parent ? parent.width : 0
    implicitHeight: 4 + list.implicitHeight + 30
    height: implicitHeight

    Column {
        id: list
        y: 4
        width: Math.min(Theme.px(980), view.width)
        anchors.horizontalCenter: parent.horizontalCenter
        AdaptiveCard {
            width: list.width
        }
        Item { width: 1; height: 22 }  // the gap a stage leaves under itself
        Repeater {
            model: Lessons.stages
            StageSection {
                width: list.width
                narrow: view.narrow
                rtlKeys: Lessons.rtl
            }
        }
    }
}
