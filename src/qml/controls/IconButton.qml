import QtQuick
import QtQuick.Controls.Basic
import Zentavo
import Zentavo.Host

// A 38 × 38 button holding one icon of the icon table; its hover title is a string key. At rest
// only the icon shows; under the pointer it gets the surface fill and a hairline.
AbstractButton {
    id: button
    property string iconName
    property string titleKey
    property bool mirrorIcon: false
    readonly property bool hot: hovered && enabled
    // A pointer resting where the button comes to lie (a panel opening under it) is no hover for
    // the title: after quietTip() it waits until the pointer moves or leaves.
    property bool tipHeld: false
    property point heldAt: Qt.point(-1, -1)
    function quietTip() {
        tipHeld = true
        heldAt = Qt.point(-1, -1)
    }
    implicitWidth: Theme.px(38)
    implicitHeight: Theme.px(38)
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    HoverHandler {
        function follow() {
            if (!hovered) {
                button.tipHeld = false
                return
            }
            if (!button.tipHeld) return
            const at = point.scenePosition
            if (button.heldAt.x < 0) button.heldAt = at
            else if (at.x !== button.heldAt.x || at.y !== button.heldAt.y) button.tipHeld = false
        }
        onHoveredChanged: follow()
        onPointChanged: follow()
    }
    // On hover or keyboard focus, after the tooltip's delay.
    ZvToolTip {
        visible: button.titleKey !== "" && ((button.hot && !button.tipHeld) || button.visualFocus)
        text: I18n.lookup(I18n.s, button.titleKey)
    }
    Accessible.name: I18n.lookup(I18n.s, titleKey)

    background: Rectangle {
        radius: Theme.px(11)
        color: button.hot ? Theme.surface : "transparent"
        border.width: 1
        border.color: button.hot ? Theme.border : "transparent"
        ColorFade on color {}
        ColorFade on border.color {}
        FocusRing { control: button }
    }
    contentItem: Item {
        IconShape {
            id: shape
            objectName: "icon-shape"
            anchors.centerIn: parent
            name: button.iconName
            mirrored: button.mirrorIcon
            color: !button.enabled ? Theme.textFaint : button.hot ? Theme.text : Theme.textDim
            ColorFade on color {}
        }
    }
}
