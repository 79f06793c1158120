import QtQuick

// The painted board takes its keys and style and draws nothing; no key is lit or hovered.
Item {
    property KeyListModel keys
    property bool passive: false
    property bool showLatin: false
    property bool motion: true
    property real gap: 5
    property real keyHeight: 40
    property real radius: 8
    property int mainPx: 15
    property int capPx: 10
    property real labelScale: 1
    property real heatTint: 0.85
    property string latinFace
    property string arabicFace
    property string uiFace
    property color keyBg
    property color specialBg
    property color keyText
    property color keyBorder
    property color keyShadow
    property color keyNextBg
    property color keyNextText
    property color accent
    property color accent2
    property color error
    property color errorBg
    property color textDim
    readonly property var haloRects: []
    readonly property rect hoveredTagRect: Qt.rect(0, 0, 0, 0)

    signal keyPressed(int index)
}
