pragma Singleton
import QtQuick
import Zentavo
import Zentavo.Host

// Design tokens. Every colour a view shows comes from here, and follows the block that the
// theme and mode select: a change swaps every colour under all views at once. The default text
// colour cross-fades like the page background and the band's base (see PageBackground and
// DecoStrip); everything else switches at once.
QtObject {
    id: theme

    readonly property var c: Appearance.colors

    readonly property color bg: c.bg
    readonly property color surface: c.surface
    readonly property color surface2: c.surface2
    readonly property color border: c.border
    readonly property color borderStrong: c.borderStrong
    property color text: c.text
    // ColorFade written out: that type, importing the module, would have to wait for this
    // singleton while this waits for it.
    Behavior on text {
        enabled: !Motion.reduced
        ColorAnimation { duration: Motion.themeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
    }
    readonly property color textDim: c.textDim
    readonly property color textFaint: c.textFaint
    readonly property color accent: c.accent
    readonly property color accent2: c.accent2
    readonly property color onAccent: c.onAccent
    readonly property color textOnAccent: c.onAccent
    readonly property color correct: c.correct
    readonly property color error: c.error
    readonly property color errorBg: c.errorBg
    readonly property color currentBg: c.currentBg
    readonly property color keyBg: c.keyBg
    readonly property color keyText: c.keyText
    readonly property color keyBorder: c.keyBorder
    readonly property color keyShadow: c.keyShadow
    readonly property color keyNextBg: c.keyNextBg
    readonly property color keyNextText: c.keyNextText
    readonly property color chipBg: c.chipBg
    readonly property color chartLine: c.chartLine
    readonly property color chartLine2: c.chartLine2
    readonly property color chartGrid: c.chartGrid
    readonly property color focus: c.focus
    // The heat board's hottest key: the error colour over the key face as far as its label
    // stays legible.
    readonly property color heatHottest: Qt.rgba(
        error.r * Appearance.heatTintShare + keyBg.r * (1 - Appearance.heatTintShare),
        error.g * Appearance.heatTintShare + keyBg.g * (1 - Appearance.heatTintShare),
        error.b * Appearance.heatTintShare + keyBg.b * (1 - Appearance.heatTintShare), 1)

    // Composite tokens. `shadows` are the near and far drop shadow ({dy, blur, color, key}; draw
    // them with Shadow); `shadow` is the far one's colour, for views that only need a tint.
    readonly property var shadows: Appearance.shadows
    readonly property color shadow: Appearance.shadows[1].color
    readonly property var glows: Appearance.glows
    readonly property color decoBase: Appearance.decoBase
    readonly property string decoSource: Appearance.decoSource

    // The five themes and their two-colour swatches (sw-a, sw-b), the same in both modes.
    readonly property var themes: Appearance.themes
    function swatch(name) { return Appearance.swatch(name) }

    // The whole interface's size as a factor (settings.interfaceScale; 1 at 100 %). Every size
    // token below follows it, and so does every size a view writes through px(): text is laid
    // out again at its new size and shapes are drawn at it, so nothing is magnified as a picture
    // and all of it stays crisp on the software renderer.
    readonly property real sizeScale: Appearance.interfaceScale
    // A design size in pixels at the interface's size, whole pixels.
    function px(n) { return Math.round(n * sizeScale) }
    // A size worked out from the window (a share of its height, held between two design sizes)
    // at the interface's size, unrounded as the design's own.
    function scaled(n) { return n * sizeScale }

    // Shapes.
    readonly property real radius: px(14)
    readonly property real radiusS: px(8)

    // Interface text sizes (px) that the design gives in half pixels, drawn rounded half up;
    // the font-size setting leaves them alone.
    readonly property int textXs: px(10.5)  // 11: the maker's line under the brand
    readonly property int textSm: px(11.5)  // 12: section titles, captions, card texts
    readonly property int textMd: px(12.5)  // 13: secondary lines, chips
    readonly property int textLg: px(13.5)  // 14: body lines, menus, tabs
    readonly property int textXl: px(14.5)  // 15: button labels

    // Text scale of the font-size setting: practice text and live statistic values only.
    readonly property real textScale: Appearance.textScale

    // Faces. Family names are resolved in this order, character by character.
    readonly property var latinFamilies: Appearance.latinFamilies
    readonly property var arabicFamilies: Appearance.arabicFamilies
    readonly property var uiFamilies: Appearance.uiFamilies
    readonly property var practiceFamilies: Appearance.practiceFamilies
    // The same stacks as one family name each, for font.family: fontUi for general text,
    // fontLatin for Latin-only text, fontFigures for numbers shown as values (digits of equal
    // width, so live figures do not jitter).
    readonly property string fontLatin: Appearance.latinFace
    readonly property string fontArabic: Appearance.arabicFace
    readonly property string fontFigures: Appearance.figuresFace
    readonly property string fontEmoji: Appearance.emojiFace
    readonly property string fontUi: Appearance.uiFace
    // The practice text's stack: the Arabic-script face, then the Latin one.
    readonly property string fontPractice: Appearance.practiceFace
}
