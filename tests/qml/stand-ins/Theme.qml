pragma Singleton
import QtQuick

// The atlas dark block under the names the controls use; distinct colours let tests tell tokens
// apart.
QtObject {
    property color bg: "#0C1222"
    property color surface: "#131B30"
    property color surface2: "#1A2440"
    property color border: "#222D4B"
    property color borderStrong: "#31406A"
    property color text: "#EEF1F8"
    property color textDim: "#9AA5C2"
    property color textFaint: "#7A85A8"
    property color accent: "#E8B44C"
    property color accent2: "#3FC9B0"
    property color textOnAccent: "#1A1206"
    property color error: "#E15A5A"
    property color errorBg: Qt.rgba(0xE1 / 255, 0x5A / 255, 0x5A / 255, 0.14)
    property color chipBg: Qt.rgba(0x7A / 255, 0x8C / 255, 0xBE / 255, 0.12)
    property color focus: "#3FC9B0"
    property color chartLine: "#E8B44D"
    property color chartLine2: "#3FC9B1"
    property color chartGrid: Qt.rgba(0x9A / 255, 0xA5 / 255, 0xC2 / 255, 0.14)
    property color shadow: Qt.rgba(0, 0, 0, 0.35)
    property real radius: 14
    property real radiusS: 8
    property real textScale: 0.8
    property string fontLatin: "Space Grotesk"
    property string fontEmoji: "Noto Color Emoji"
    property string fontUi: "Space Grotesk"
    property string fontFigures: "Space Grotesk"
    property string fontArabic: "Noto Naskh Arabic"
    property string fontPractice: "Noto Naskh Arabic"
}
