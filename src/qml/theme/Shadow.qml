import QtQuick
import Zentavo
import Zentavo.Host

// The theme's elevation: its two stacked drop shadows (moved down, blurred, never sideways), drawn
// from blurred nine-patch images made once per size and colour, so every scene-graph backend
// shows them. Put it inside a raised surface with `anchors.fill: parent; z: -1` (it then lies
// under the surface) or beside it, filling the same rectangle, before it.
Item {
    id: shadow
    property real radius: Theme.radius
    property var layers: Theme.shadows

    Repeater {
        model: shadow.layers
        BorderImage {
            id: layer
            required property var modelData
            readonly property var patch: Appearance.shadowPatch(Math.round(shadow.width), Math.round(shadow.height),
                                                                Math.round(shadow.radius), layer.modelData.blur, layer.modelData.key)
            x: -layer.patch.margin
            y: layer.modelData.dy - layer.patch.margin
            width: shadow.width + 2 * layer.patch.margin
            height: shadow.height + 2 * layer.patch.margin
            border.left: layer.patch.left
            border.right: layer.patch.right
            border.top: layer.patch.top
            border.bottom: layer.patch.bottom
            horizontalTileMode: BorderImage.Stretch
            verticalTileMode: BorderImage.Stretch
            source: layer.patch.source
            asynchronous: true
            smooth: true
        }
    }
}
