import QtQuick
import QtQuick.Shapes
import Zentavo
import Zentavo.Host

// A line icon drawn in a 24 × 24 box and scaled to its drawn size, stroked in `color`, round caps
// and joins. Each icon brings its own drawn size and stroke width.
Item {
    id: icon
    property string name
    property color color: Theme.textDim
    property bool mirrored: false
    readonly property var metric: metrics[name] || [20, 1.8]
    property real strokeWidth: metric[1] * Theme.sizeScale
    implicitWidth: Theme.px(metric[0])
    implicitHeight: Theme.px(metric[0])

    // [drawn size, stroke width]
    readonly property var metrics: ({
        "progress": [20, 1.7], "lessons": [20, 1.7], "settings": [20, 1.7],
        "newText": [17, 1.8], "restart": [17, 1.8], "test": [17, 1.8],
        "close": [18, 1.8], "back": [20, 1.8]
    })
    readonly property var paths: ({
        "progress": "M 4 4 L 4 20 L 20 20 M 7.5 15.5 L 11 11 L 14 14 L 19 7.5",
        // The band's curve passes through (12, 18.5): its control point lies twice as far down.
        "lessons": "M 2.5 9.5 L 12 5 L 21.5 9.5 L 12 14 Z M 6.5 11.8 L 6.5 16 Q 12 21 17.5 16 L 17.5 11.8 M 21.5 9.5 L 21.5 15",
        "settings": "M 4 7 L 20 7 M 4 12 L 20 12 M 4 17 L 20 17",
        "newText": "M 20 11 A 8 8 0 1 0 17.7 17.3 M 20 5 L 20 11 L 14 11",
        "restart": "M 4 11 A 8 8 0 1 1 6.3 17.3 M 4 17 L 4 11 L 10 11",
        "test": "M 19.5 13.5 A 7.5 7.5 0 1 1 4.5 13.5 A 7.5 7.5 0 1 1 19.5 13.5 M 12 9.5 L 12 13.5 L 14.8 15.3 M 9.5 2.5 L 14.5 2.5",
        "close": "M 6 6 L 18 18 M 18 6 L 6 18",
        "back": "M 15 5 L 8 12 L 15 19"
    })
    // The settings icon's knobs sit on its lines, filled with the page background.
    readonly property string knobs: name === "settings"
        ? "M 11.1 7 A 2.1 2.1 0 1 1 6.9 7 A 2.1 2.1 0 1 1 11.1 7 "
          + "M 17.1 12 A 2.1 2.1 0 1 1 12.9 12 A 2.1 2.1 0 1 1 17.1 12 "
          + "M 9.1 17 A 2.1 2.1 0 1 1 4.9 17 A 2.1 2.1 0 1 1 9.1 17"
        : ""

    Shape {
        width: 24
        height: 24
        transformOrigin: Item.TopLeft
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
        ShapePath {
            strokeColor: icon.knobs !== "" ? icon.color : "transparent"
            strokeWidth: icon.strokeWidth
            fillColor: icon.knobs !== "" ? Theme.bg : "transparent"
            PathSvg { path: icon.knobs }
        }
    }
}
