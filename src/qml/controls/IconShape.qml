import QtQuick
import QtQuick.Shapes

// A 24 × 24 line icon from the icon table, stroked in `color`.
Item {
    id: icon
    property string name
    property color color
    property real strokeWidth: 1.8
    property bool mirrored: false
    implicitWidth: 20
    implicitHeight: 20

    readonly property var paths: ({
        "progress": "M 4 4 L 4 20 L 20 20 M 7.5 15.5 L 11 11 L 14 14 L 19 7.5",
        "lessons": "M 2.5 9.5 L 12 5 L 21.5 9.5 L 12 14 Z M 6.5 11.8 L 6.5 16 Q 12 18.5 17.5 16 L 17.5 11.8 M 21.5 9.5 L 21.5 15",
        "settings": "M 4 7 L 20 7 M 4 12 L 20 12 M 4 17 L 20 17",
        "newText": "M 20 11 A 8 8 0 1 0 17.7 17.3 M 20 5 L 20 11 L 14 11",
        "restart": "M 4 11 A 8 8 0 1 1 6.3 17.3 M 4 17 L 4 11 L 10 11",
        "test": "M 19.5 13.5 A 7.5 7.5 0 1 1 4.5 13.5 A 7.5 7.5 0 1 1 19.5 13.5 M 12 9.5 L 12 13.5 L 14.8 15.3 M 9.5 2.5 L 14.5 2.5",
        "close": "M 6 6 L 18 18 M 18 6 L 6 18",
        "back": "M 15 5 L 8 12 L 15 19"
    })

    Shape {
        anchors.fill: parent
        transform: [
            Scale { xScale: (icon.mirrored ? -1 : 1) * icon.width / 24; yScale: icon.height / 24 },
            Translate { x: icon.mirrored ? icon.width : 0 }
        ]
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.paths[icon.name] || "" }
        }
    }
}
