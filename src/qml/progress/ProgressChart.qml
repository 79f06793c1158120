import QtQuick
import QtQuick.Shapes
import Zentavo
import Zentavo.Host

// The last 30 days: speed as a solid line with dots (rings for days of timed tests only) and
// accuracy as a dashed line, over a grid with the speed scale at the left, the accuracy scale at
// the right and day labels below. Drawn in the core's 720 × 260 space and scaled uniformly to
// the full width; always left to right, the oldest day at the left.
Rectangle {
    id: box
    objectName: "progress-chart"
    readonly property real drawScale: width / Stats.drawingWidth
    implicitHeight: Stats.chartEmpty ? empty.implicitHeight : Stats.drawingHeight * drawScale
    // Without data only the message shows: no frame, no fill.
    color: Stats.chartEmpty ? "transparent" : Theme.surface
    border.width: Stats.chartEmpty ? 0 : 1
    border.color: Theme.border
    radius: Theme.radius
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.Chart
    Accessible.name: I18n.lookup(I18n.s, "progress.tab.chart")
    Accessible.description: Stats.chartWords

    EmptyMessage {
        id: empty
        visible: Stats.chartEmpty
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
    }

    Item {
        id: drawing
        objectName: "chart-drawing"
        visible: !Stats.chartEmpty
        width: Stats.drawingWidth
        height: Stats.drawingHeight
        scale: box.drawScale
        transformOrigin: Item.TopLeft

        // Grid lines and day ticks.
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: 1
                strokeColor: Theme.chartGrid
                fillColor: "transparent"
                PathSvg { path: Stats.gridPath }
            }
        }

        // Accuracy: dashed lines over runs of days, dots for days alone.
        Repeater {
            model: Stats.accRuns
            Shape {
                id: accRun
                required property string modelData
                objectName: "chart-acc-run"
                anchors.fill: parent
                antialiasing: true
                ShapePath {
                    strokeWidth: 1.8
                    strokeColor: Theme.chartLine2
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [5 / 1.8, 5 / 1.8]  // in stroke widths: 5 on, 5 off
                    joinStyle: ShapePath.RoundJoin
                    capStyle: ShapePath.RoundCap
                    PathSvg { path: accRun.modelData }
                }
            }
        }
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: -1
                fillColor: Theme.chartLine2
                PathSvg { path: Stats.accDots }
            }
        }

        // Speed: solid lines over runs of days.
        Repeater {
            model: Stats.speedRuns
            Shape {
                id: speedRun
                required property string modelData
                objectName: "chart-speed-run"
                anchors.fill: parent
                antialiasing: true
                ShapePath {
                    strokeWidth: 2.5
                    strokeColor: Theme.chartLine
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    capStyle: ShapePath.RoundCap
                    PathSvg { path: speedRun.modelData }
                }
            }
        }
        // A filled dot for every day with a run that was not a timed test; a ring for days of
        // timed tests only.
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: -1
                fillColor: Theme.chartLine
                PathSvg { path: Stats.speedDots }
            }
        }
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: 2
                strokeColor: Theme.chartLine
                fillColor: Theme.bg
                PathSvg { path: Stats.rings }
            }
        }

        Repeater {
            model: Stats.labels
            Text {
                required property var modelData
                x: modelData.align === "right" ? modelData.x - implicitWidth
                   : modelData.align === "left" ? modelData.x : modelData.x - implicitWidth / 2
                y: modelData.y - baselineOffset
                text: modelData.text
                textFormat: Text.PlainText
                font.family: Theme.fontFigures
                font.pixelSize: Theme.px(11)
                color: modelData.ink === "speed" ? Theme.chartLine
                       : modelData.ink === "accuracy" ? Theme.chartLine2 : Theme.textFaint
            }
        }
    }
}
