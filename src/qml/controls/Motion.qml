pragma Singleton
import QtQuick
import Zentavo.Host

// Durations (ms) and curves of every transition. All of them stop when the system asks for
// reduced motion: a state change then lands at once. `reduced` is bound to the shell's
// preference in Main.qml; this file imports nothing of the module, so that the module's
// singletons do not wait on each other while loading.
QtObject {
    property bool reduced: false

    // Cubic Bézier control points as Easing.BezierSpline takes them: x1, y1, x2, y2, end point.
    readonly property var ease: [0.25, 0.1, 0.25, 1, 1, 1]
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]
    readonly property var toastEnter: [0.2, 0.85, 0.3, 1, 1, 1]
    readonly property var pop: [0.3, 1.6, 0.4, 1, 1, 1]
    readonly property var linear: [0, 0, 1, 1, 1, 1]  // a steady pace

    readonly property int pressMs: 120       // button press shift
    readonly property int brightnessMs: 150  // button hover brightness, slider thumb growth
    readonly property int menuMs: 150        // the test menu's hover fade, at a steady pace
    readonly property int fadeMs: 180        // colour and outline fades, swatch lift
    readonly property int switchMs: 200      // switch track and knob
    readonly property int layerMs: 250       // overlay, dialog fade and card growth, tab panels
    readonly property int slideMs: 250       // settings panel
    readonly property int toastInMs: 300
    readonly property int toastOutMs: 350
    readonly property int themeMs: 350       // theme cross-fade
    readonly property int popMs: 450         // star pop; later stars wait 120 and 240
    readonly property int pulseMs: 1000      // one cycle of the armed ring
}
