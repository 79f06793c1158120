import QtQuick
import QtQuick.Shapes
import Zentavo
import Zentavo.Host

// Two stylised hands under the keyboard; the finger for the next key rises 4 and lights in the
// accent colour. Decoration only: no input, no focus, nothing for accessibility tools.
Item {
    id: guide
    objectName: "fingers"
    property real windowHeight: 760

    // Linear mix of the sRGB channels: `share` of a, the rest of b.
    function mix(a, b, share) {
        return Qt.rgba(a.r * share + b.r * (1 - share), a.g * share + b.g * (1 - share),
                       a.b * share + b.b * (1 - share), a.a * share + b.a * (1 - share))
    }

    readonly property real drawWidth: Math.min(width, Theme.scaled(windowHeight <= 660 ? 350 : 460))
    readonly property real drawScale: drawWidth / FingerGuide.drawingWidth
    readonly property bool motion: !Shell.reducedMotion
    readonly property var ease: [0.25, 0.1, 0.25, 1, 1, 1]  // the "ease" curve
    readonly property color accent: Theme.accent
    readonly property color onAccent: Theme.textOnAccent

    visible: Appearance.showFingers
    implicitHeight: FingerGuide.drawingHeight * drawScale
    Accessible.ignored: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item {
        id: drawing
        width: FingerGuide.drawingWidth
        height: FingerGuide.drawingHeight
        x: (guide.width - guide.drawWidth) / 2
        scale: guide.drawScale
        transformOrigin: Item.TopLeft
        // On a GPU: drawn once at full size with multisampling, then scaled, for smooth edges at
        // any size. The software renderer already paints shapes antialiased, and there a layer
        // would be painted again at every frame of the window.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        layer.smooth: true

        Repeater {
            model: FingerGuide.items
            delegate: Item {
                id: part
                required property var modelData
                readonly property bool isFinger: modelData.kind === "finger"
                readonly property bool isCrease: modelData.kind === "crease"
                readonly property bool on: isFinger && FingerGuide.lit !== "" && FingerGuide.lit === modelData.group
                objectName: isFinger ? "finger-" + modelData.group : ""
                width: FingerGuide.drawingWidth
                height: FingerGuide.drawingHeight

                property color fillColor: on ? guide.accent : Theme.surface2
                property color lineColor: on ? guide.accent : Theme.borderStrong
                property color dotColor: on ? guide.onAccent
                                            : guide.mix(Theme.accent, Theme.accent2, modelData.tint)
                property real lift: on ? -4 : 0
                property real glow: on ? 1 : 0
                ColorFade on fillColor {}
                ColorFade on lineColor {}
                ColorFade on dotColor {}
                Behavior on lift { enabled: guide.motion; NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: guide.ease } }
                Behavior on glow { enabled: guide.motion; NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: guide.ease } }
                y: lift

                // The lit finger's drop shadow, 3 below it, softened by widening strokes.
                Repeater {
                    model: part.isFinger && part.glow > 0 ? [9, 5, 1.5] : []
                    Shape {
                        required property var modelData
                        required property int index
                        anchors.fill: parent
                        y: 3
                        opacity: part.glow * 0.55 * [0.22, 0.3, 0.5][index]
                        ShapePath {
                            strokeWidth: modelData * 2
                            strokeColor: guide.accent
                            fillColor: guide.accent
                            joinStyle: ShapePath.RoundJoin
                            capStyle: ShapePath.RoundCap
                            PathSvg { path: part.modelData.path }
                        }
                    }
                }

                Shape {
                    anchors.fill: parent
                    opacity: part.isCrease ? 0.5 : 1
                    ShapePath {
                        strokeWidth: part.isCrease ? 1.2 : 1.5
                        strokeColor: part.lineColor
                        fillColor: part.isCrease ? "transparent" : part.fillColor
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        PathSvg { path: part.modelData.path }
                    }
                }

                // A shape rather than a rounded rectangle: scaled by the drawing, it stays round.
                Shape {
                    visible: part.modelData.hasDot
                    anchors.fill: parent
                    opacity: part.on ? 0.9 : 0.85
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: part.dotColor
                        PathAngleArc {
                            centerX: part.modelData.dotX
                            centerY: part.modelData.dotY
                            radiusX: FingerGuide.dotRadius
                            radiusY: FingerGuide.dotRadius
                            sweepAngle: 360
                        }
                    }
                }
            }
        }
    }
}
