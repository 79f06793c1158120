import QtQuick
import Zentavo
import Zentavo.Host

// The main on-screen keyboard: five rows sharing the board's width by weights, always laid out
// left to right like the physical board. The keys are drawn by a C++ item (KeyboardItem) that paints
// again only a key whose state changed; the next key's halo pulses here, over its neighbours and
// under the lit key itself.
// With `passive` and a passive board's keys it draws the heat view's board: four rows, no presses.
Item {
    id: keyboardRoot
    objectName: passive ? "kb-board" : "keyboard"
    property real windowWidth: 1100
    property real windowHeight: 760
    property bool passive: false
    property KeyListModel keys: Keyboard.keys
    // The passive board's hover title over a tagged key: what its tag is.
    property string tagTipKey: "heatmap.missRate"
    readonly property int rows: passive ? 4 : 5

    function clamp(v, lo, hi) { return Math.min(hi, Math.max(lo, v)) }
    // Linear mix of the sRGB channels: `share` of a, the rest of b.
    function mix(a, b, share) {
        return Qt.rgba(a.r * share + b.r * (1 - share), a.g * share + b.g * (1 - share),
                       a.b * share + b.b * (1 - share), a.a * share + b.a * (1 - share))
    }

    // The interface's size, as far as the board's width lets the keys grow: above 100 % a key's
    // labels need the width they have at 100 % in the narrowest window (660 across) times it.
    readonly property real sizeScale: Theme.sizeScale <= 1 ? Theme.sizeScale
                                      : Math.max(1, Math.min(Theme.sizeScale, width / 660))
    readonly property bool shortWindow: windowHeight <= 660
    readonly property real gap: keyboardRoot.sizeScale * ((windowHeight <= 660 || windowWidth <= 760) ? 4 : 5)
    readonly property real keyHeight: keyboardRoot.sizeScale * (shortWindow ? clamp(windowHeight * 0.05, 26, 38)
                                                                : clamp(windowHeight * 0.054, 30, 46))
    readonly property int mainPx: Math.round(keyboardRoot.sizeScale * (shortWindow ? clamp(windowHeight * 0.02, 12, 15)
                                                                      : clamp(windowHeight * 0.022, 13, 17)))
    readonly property int capPx: Math.round(keyboardRoot.sizeScale * (clamp(windowHeight * 0.014, 8.5, 11)))
    readonly property bool motion: !Shell.reducedMotion
    // The "ease-in-out" cubic Bézier curve as Easing.BezierSpline takes it.
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]

    visible: passive || Appearance.showKeyboard
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    // The rows, the gaps between them, and the last row's 2-high drop.
    implicitHeight: rows * keyHeight + (rows - 1) * gap + 2
    // On the home screen the keyboard area speaks for board and hands together.
    Accessible.role: Accessible.Grouping
    Accessible.ignored: !passive

    KeyboardItem {
        id: board
        anchors.fill: parent
        keys: keyboardRoot.keys
        passive: keyboardRoot.passive
        showLatin: Appearance.showLatinHints
        motion: keyboardRoot.motion
        gap: keyboardRoot.gap
        keyHeight: keyboardRoot.keyHeight
        radius: Theme.radiusS
        mainPx: keyboardRoot.mainPx
        capPx: keyboardRoot.capPx
        labelScale: keyboardRoot.sizeScale
        heatTint: Appearance.heatTintShare
        latinFace: Theme.fontLatin
        arabicFace: Theme.fontArabic
        uiFace: Theme.fontUi
        // Theme tokens read live, so a theme change recolours every key in place.
        keyBg: Theme.keyBg ?? Theme.surface2
        specialBg: keyboardRoot.mix(Theme.keyBg ?? Theme.surface2, Theme.surface2, 0.78)
        keyText: Theme.keyText ?? Theme.text
        keyBorder: Theme.keyBorder ?? Theme.border
        keyShadow: Theme.keyShadow ?? Theme.shadow
        keyNextBg: Theme.keyNextBg ?? Theme.accent
        keyNextText: Theme.keyNextText ?? Theme.textOnAccent
        accent: Theme.accent
        accent2: Theme.accent2
        error: Theme.error
        errorBg: Theme.errorBg
        textDim: Theme.textDim
        onKeyPressed: function (index) { Keyboard.press(index) }

        // One halo per lit key (the next key and the Shift it needs), between the plain keys
        // and the lit ones: made once, then only moved and shown or hidden (a slot keeps its
        // place while hidden), so no keystroke builds items or resizes them needlessly.
        Repeater {
            model: 2
            Halo {
                id: slot
                required property int index
                readonly property bool on: index < board.haloRects.length
                property rect place: Qt.rect(0, 0, 0, 0)
                onOnChanged: if (on) place = board.haloRects[index]
                Connections {
                    target: board
                    function onHaloRectsChanged() { if (slot.on) slot.place = board.haloRects[slot.index] }
                }
                z: 1
                visible: on
                running: on
                x: place.x
                y: place.y
                width: place.width
                height: place.height
            }
        }
    }

    // On the heat view's board, a tinted key names what its tag is.
    Loader {
        active: keyboardRoot.passive
        x: board.hoveredTagRect.x
        y: board.hoveredTagRect.y
        width: board.hoveredTagRect.width
        height: board.hoveredTagRect.height
        sourceComponent: ZvToolTip {
            visible: board.hoveredTagRect.width > 0
            text: I18n.lookup(I18n.s, keyboardRoot.tagTipKey)
        }
    }

    // The `next` halo: layers of accent around the key, pulsing over 1.2 s; still under reduced
    // motion.
    component Halo: Item {
        id: halo
        property bool running: false
        property real t: 0
        readonly property bool still: !keyboardRoot.motion
        readonly property real blur: still ? 10 : 4 + 9 * t
        readonly property real spread: still ? 0 : 1.5 * t
        readonly property real alpha: still ? 0.38 : 0.28 + 0.27 * t
        SequentialAnimation on t {
            running: !halo.still && halo.running
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: keyboardRoot.easeInOut }
            NumberAnimation { from: 1; to: 0; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: keyboardRoot.easeInOut }
        }
        Repeater {
            model: 4
            Rectangle {
                required property int index
                readonly property real reach: halo.spread + halo.blur * (index + 1) / 4
                anchors.fill: parent
                anchors.margins: -reach
                radius: Theme.radiusS + reach
                color: Theme.accent
                opacity: halo.alpha * 0.42 * (1 - index / 5)
            }
        }
    }
}
