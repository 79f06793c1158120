import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// A vertical scroll bar 9 wide: a rounded thumb in the firm line colour on a clear track, shown
// whenever the content overflows.
ScrollBar {
    id: bar
    orientation: Qt.Vertical
    policy: ScrollBar.AsNeeded
    padding: 0
    minimumSize: 0.08
    implicitWidth: Theme.px(9)
    contentItem: Rectangle {
        objectName: "scrollbar-thumb"
        implicitWidth: Theme.px(9)
        radius: Theme.px(8)
        color: Theme.borderStrong
        visible: bar.size < 1
    }
    background: Item {}
}
