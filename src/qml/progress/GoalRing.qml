import QtQuick
import QtQuick.Shapes
import Zentavo
import Zentavo.Host

// The daily-goal ring on a 120 × 120 grid scaled to `size`: the track circle, the share of the
// goal reached as an arc from twelve o'clock clockwise with rounded caps, and today's minutes in
// the middle. The arc turns clockwise in both writing directions; shape paths are never
// mirrored.
Item {
    id: ring
    objectName: "goal-ring"
    property real ratio: 0
    property string figure: "0"
    property real size: 120
    readonly property real unit: size / 120
    // Any positive share shows at least a dot: the rounded caps of a hair-thin arc.
    readonly property real sweep: ratio > 0 ? Math.max(0.5, 360 * Math.min(1, ratio)) : 0
    width: size
    height: size

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Theme.border
            strokeWidth: 10 * ring.unit
            fillColor: "transparent"
            PathAngleArc {
                centerX: 60 * ring.unit
                centerY: 60 * ring.unit
                radiusX: 52 * ring.unit
                radiusY: 52 * ring.unit
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    Shape {
        objectName: "goal-ring-arc"
        anchors.fill: parent
        antialiasing: true
        visible: ring.sweep > 0
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 10 * ring.unit
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 60 * ring.unit
                centerY: 60 * ring.unit
                radiusX: 52 * ring.unit
                radiusY: 52 * ring.unit
                // 0° lies at three o'clock and positive sweeps turn clockwise on screen.
                startAngle: -90
                sweepAngle: ring.sweep
            }
        }
    }
    Text {
        objectName: "goal-figure"
        anchors.centerIn: parent
        text: ring.figure
        textFormat: Text.PlainText
        font.family: Theme.fontFigures
        font.pixelSize: Math.round(30 * ring.unit)
        font.weight: 700
        color: Theme.text
    }
}
