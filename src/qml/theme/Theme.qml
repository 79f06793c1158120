pragma Singleton
import QtQuick
import Zentavo

// Design tokens. Every colour a view shows comes from here.
QtObject {
    // The default block: atlas, dark.
    readonly property color bg: "#0C1222"
    readonly property color surface: "#131B30"
    readonly property color surface2: "#1A2440"
    readonly property color border: "#222D4B"
    readonly property color borderStrong: "#31406A"
    readonly property color text: "#EEF1F8"
    readonly property color textDim: "#9AA5C2"
    readonly property color textFaint: "#7A85A8"
    readonly property color accent: "#E8B44C"
    readonly property color accent2: "#3FC9B0"
    readonly property color textOnAccent: "#1A1206"
    readonly property color correct: "#5BC98F"
    readonly property color error: "#E15A5A"
    readonly property color errorBg: Qt.rgba(0xE1 / 255, 0x5A / 255, 0x5A / 255, 0.14)
    readonly property color currentBg: Qt.rgba(0xE8 / 255, 0xB4 / 255, 0x4C / 255, 0.17)
    readonly property color chipBg: Qt.rgba(0x7A / 255, 0x8C / 255, 0xBE / 255, 0.12)
    readonly property color focus: "#3FC9B0"
    readonly property color shadow: Qt.rgba(0, 0, 0, 0.35)

    // Shapes.
    readonly property real radius: 14
    readonly property real radiusS: 8

    // Text scale of the font-size setting: practice text and live statistic values only.
    readonly property real textScale: AppShell.fontsize === "small" ? 0.72
                                    : AppShell.fontsize === "large" ? 0.88 : 0.80

    // Faces. Family names are resolved in this order, character by character.
    readonly property var arabicFamilies: AppShell.lang === "ug"
                                          ? ["UKIJ Ekran", "Noto Naskh Arabic"] : ["Noto Naskh Arabic"]
    readonly property var latinFamilies: ["Space Grotesk"]
    readonly property var practiceFamilies: arabicFamilies.concat(latinFamilies)
    readonly property string fontLatin: "Space Grotesk"
    readonly property string fontEmoji: "Noto Color Emoji"
    readonly property string fontUi: AppShell.rtl ? arabicFamilies[0] : "Space Grotesk"
}
