import QtQuick
import Zentavo

// The main on-screen keyboard: five rows sharing the board's width by weights, always laid out
// left to right like the physical board. Every key is placed from its model roles, so a state
// change repaints only that key and the board is rebuilt only when the language changes.
// With `passive` and a PassiveBoardModel it draws the heat view's board: four rows, no presses.
Item {
    id: keyboardRoot
    objectName: passive ? "kb-board" : "keyboard"
    property real windowWidth: 1100
    property real windowHeight: 760
    property bool passive: false
    property var keys: OnScreenKeys.keys
    readonly property int rows: passive ? 4 : 5

    function clamp(v, lo, hi) { return Math.min(hi, Math.max(lo, v)) }
    // Linear mix of the sRGB channels: `share` of a, the rest of b.
    function mix(a, b, share) {
        return Qt.rgba(a.r * share + b.r * (1 - share), a.g * share + b.g * (1 - share),
                       a.b * share + b.b * (1 - share), a.a * share + b.a * (1 - share))
    }
    function withAlpha(c, alpha) { return Qt.rgba(c.r, c.g, c.b, alpha) }

    readonly property bool shortWindow: windowHeight <= 660
    readonly property real gap: (windowHeight <= 660 || windowWidth <= 760) ? 4 : 5
    readonly property real keyHeight: shortWindow ? clamp(windowHeight * 0.05, 26, 38)
                                                  : clamp(windowHeight * 0.054, 30, 46)
    readonly property int mainPx: Math.round(shortWindow ? clamp(windowHeight * 0.02, 12, 15)
                                                         : clamp(windowHeight * 0.022, 13, 17))
    readonly property int capPx: Math.round(clamp(windowHeight * 0.014, 8.5, 11))
    readonly property bool motion: !AppShell.reducedMotion
    // Cubic Bézier curves as Easing.BezierSpline takes them: "ease" and "ease-in-out".
    readonly property var ease: [0.25, 0.1, 0.25, 1, 1, 1]
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]
    readonly property bool showLatin: AppShell.latin
    readonly property string arabicFace: Theme.fontArabic

    // Theme tokens the keys use, read live so a theme change recolours every key in place.
    readonly property color keyBg: Theme.keyBg ?? Theme.surface2
    readonly property color keyText: Theme.keyText ?? Theme.text
    readonly property color keyBorder: Theme.keyBorder ?? Theme.border
    readonly property color keyShadow: Theme.keyShadow ?? Theme.shadow
    readonly property color keyNextBg: Theme.keyNextBg ?? Theme.accent
    readonly property color keyNextText: Theme.keyNextText ?? Theme.textOnAccent
    readonly property color accent: Theme.accent
    readonly property color accent2: Theme.accent2
    readonly property color error: Theme.error
    readonly property color errorBg: Theme.errorBg
    readonly property color textDim: Theme.textDim
    readonly property color specialBg: mix(keyBg, Theme.surface2, 0.78)

    visible: passive || AppShell.kb
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    // The rows, the gaps between them, and the last row's 2-high drop.
    implicitHeight: rows * keyHeight + (rows - 1) * gap + 2
    Accessible.role: Accessible.Grouping

    Repeater {
        model: keyboardRoot.keys
        delegate: KeyCap { board: keyboardRoot; passive: keyboardRoot.passive }
    }
}
