pragma Singleton
import QtQuick

// The atlas dark block as the Theme singleton reads it; distinct colours let tests tell tokens
// apart. Shadows come without pictures (there is no image provider here).
QtObject {
    property var colors: ({
        bg: "#0C1222", surface: "#131B30", surface2: "#1A2440", border: "#222D4B",
        borderStrong: "#31406A", text: "#EEF1F8", textDim: "#9AA5C2", textFaint: "#7A85A8",
        accent: "#E8B44C", accent2: "#3FC9B0", onAccent: "#1A1206", correct: "#3FC9B2",
        error: "#E15A5A", errorBg: Qt.rgba(0xE1 / 255, 0x5A / 255, 0x5A / 255, 0.14),
        currentBg: Qt.rgba(0xE8 / 255, 0xB4 / 255, 0x4C / 255, 0.16),
        keyBg: "#18213A", keyText: "#E6EAF5", keyBorder: "#283457", keyShadow: "#070B16",
        keyNextBg: "#E8B44E", keyNextText: "#1A1207",
        chipBg: Qt.rgba(0x7A / 255, 0x8C / 255, 0xBE / 255, 0.12), focus: "#3FC9B1",
        chartLine: "#E8B44D", chartLine2: "#3FC9B3",
        chartGrid: Qt.rgba(0x9A / 255, 0xA5 / 255, 0xC2 / 255, 0.14)
    })
    property var glows: [
        { rx: 0.5, ry: 0.4, cx: 0.1, cy: 0.1, color: "#E8B44C", source: "" },
        { rx: 0.5, ry: 0.4, cx: 0.9, cy: 0.9, color: "#3FC9B0", source: "" }
    ]
    property var shadows: [
        { dy: 1, blur: 2, color: Qt.rgba(0, 0, 0, 0.2), key: "near" },
        { dy: 8, blur: 24, color: Qt.rgba(0, 0, 0, 0.35), key: "far" }
    ]
    property color decoBase: "#131B30"
    property string decoSource: ""

    property real textScale: 1
    property real interfaceScale: 1
    property real heatTintShare: 0.6
    property bool showKeyboard: true
    property bool showLatinHints: false
    property bool showFingers: false

    property var latinFamilies: ["Space Grotesk"]
    property var arabicFamilies: ["Noto Naskh Arabic"]
    property var uiFamilies: ["Space Grotesk"]
    property var practiceFamilies: ["Noto Naskh Arabic", "Space Grotesk"]
    property string latinFace: "Space Grotesk"
    property string arabicFace: "Noto Naskh Arabic"
    property string uiFace: "Space Grotesk"
    property string practiceFace: "Noto Naskh Arabic"
    property string figuresFace: "Space Grotesk"
    readonly property string emojiFace: "Noto Color Emoji"
    readonly property var themes: ["atlas", "anar"]

    function decoImage(source, width) { return "" }
    function swatch(name) { return name === "anar" ? ["#D94F5C", "#E8B44C"] : ["#E8B44C", "#3FC9B0"] }
    function shadowPatch(width, height, radius, blur, key) {
        return { source: "", margin: 0, left: 0, right: 0, top: 0, bottom: 0 }
    }
}
