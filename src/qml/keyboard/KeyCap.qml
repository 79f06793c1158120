import QtQuick
import Zentavo

// One key of a board, placed in its row by weights. States: `next` (halo, pulsing), `nextShift`
// (the Shift marker), `pressed` (a 2 dip without the drop), `flashErr` (error colours); pressed
// wins over flashErr, flashErr over next. A pointer press types through the core and never takes
// keyboard focus, so physical typing goes on.
Item {
    id: cap
    required property int index
    required property string code
    required property string kind
    required property int row
    required property int col
    required property int rowKeys
    required property real weight
    required property real weightBefore
    required property real rowWeight
    required property string mainLabel
    required property bool mainArabic
    required property string shiftLabel
    required property bool shiftArabic
    required property string latinLabel
    required property string caption
    required property bool bump
    required property real zoneAccent
    required property real zoneOpacity
    required property bool next
    required property bool nextShift
    required property bool pressed
    required property bool flashErr
    required property bool heatNa
    required property int heatShare
    required property string heatTag
    // The board: sizes, theme colours, mix helpers.
    property Item board
    // The heat view's board: no pointer presses, the default cursor.
    property bool passive: false

    objectName: "key-" + code
    readonly property real unit: (board.width - (rowKeys - 1) * board.gap) / rowWeight
    x: col * board.gap + weightBefore * unit
    y: row * (board.keyHeight + board.gap)
    width: Math.max(0, weight * unit)
    height: board.keyHeight
    z: haloOn ? 1 : 0
    opacity: heatNa ? 0.35 : 1

    readonly property bool special: kind === "special"
    readonly property bool haloOn: next && !pressed && !flashErr
    readonly property color restFill: heatShare >= 0 ? board.mix(board.error, board.keyBg, heatShare / 100)
                                    : special ? board.specialBg : board.keyBg
    readonly property color fill: flashErr ? board.errorBg
                                : next ? board.keyNextBg : restFill
    readonly property color ink: flashErr ? board.error
                               : next ? board.keyNextText
                               : special ? board.textDim : board.keyText
    readonly property color edge: flashErr ? board.error
                                : next ? board.accent : board.keyBorder
    readonly property color band: zoneOpacity > 0
                                  ? board.withAlpha(board.mix(board.accent, board.accent2, zoneAccent), zoneOpacity)
                                  : "transparent"

    // The 2-high solid drop below the key; it vanishes while the key is down.
    Rectangle {
        width: parent.width
        height: parent.height
        y: 2
        radius: Theme.radiusS
        color: board.keyShadow
        opacity: cap.pressed ? 0 : 1
        Behavior on opacity { enabled: board.motion; NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: board.ease } }
    }

    // Made the first time the key is next, then kept and only hidden: made afresh at every
    // release of the next key, it held that keystroke's frame.
    Loader {
        property bool made: false
        anchors.fill: face
        active: made || cap.haloOn
        visible: cap.haloOn
        onLoaded: made = true
        sourceComponent: Halo {}
    }

    Rectangle {
        id: face
        width: parent.width
        height: parent.height
        y: cap.pressed ? 2 : 0
        radius: Theme.radiusS
        color: cap.fill
        border.width: 1
        border.color: cap.edge
        Behavior on y { enabled: board.motion; NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: board.ease } }
        Behavior on color { enabled: board.motion; ColorAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: board.ease } }
        Behavior on border.color { enabled: board.motion; ColorAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: board.ease } }

        // The finger-zone band along the inside of the bottom edge.
        Rectangle {
            x: Theme.radiusS / 2
            width: parent.width - Theme.radiusS
            height: 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            radius: 1
            color: cap.band
        }

        Text {
            objectName: "k-shift"
            visible: cap.shiftLabel !== ""
            anchors.top: parent.top
            anchors.topMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 5
            text: cap.shiftLabel
            textFormat: Text.PlainText
            font.family: cap.shiftArabic ? board.arabicFace : Theme.fontLatin
            font.pixelSize: 10
            lineHeight: 1.3
            color: cap.ink
            opacity: 0.55
        }

        Text {
            objectName: "k-main"
            visible: cap.mainLabel !== ""
            anchors.centerIn: parent
            text: cap.mainLabel
            textFormat: Text.PlainText
            font.family: cap.mainArabic ? board.arabicFace : Theme.fontLatin
            font.pixelSize: board.mainPx
            color: cap.ink
            Behavior on color { enabled: board.motion; ColorAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: board.ease } }
        }

        Text {
            objectName: "k-latin"
            visible: cap.latinLabel !== "" && board.showLatin && !cap.passive
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            anchors.left: parent.left
            anchors.leftMargin: 5
            text: cap.latinLabel
            textFormat: Text.PlainText
            font.family: Theme.fontLatin
            font.pixelSize: 9
            font.letterSpacing: 0.4
            font.capitalization: Font.AllUppercase
            lineHeight: 1
            color: cap.ink
            opacity: 0.5
        }

        Text {
            objectName: "k-cap"
            visible: cap.caption !== ""
            anchors.centerIn: parent
            text: cap.caption
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font.family: Theme.fontLatin
            font.pixelSize: board.capPx
            font.letterSpacing: 0.2
            color: cap.ink
            opacity: 0.72
        }

        // The home-row mark.
        Rectangle {
            visible: cap.bump
            width: 9
            height: 2
            radius: 2
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            color: cap.ink
            opacity: 0.35
        }

        // Shown while the next character is this key's shifted one.
        Text {
            visible: cap.nextShift
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 4
            text: "\u21E7"
            textFormat: Text.PlainText
            font.family: Theme.fontUi
            font.pixelSize: 10
            lineHeight: 1.3
            color: cap.ink
            opacity: 0.85
        }

        Text {
            objectName: "k-heat"
            visible: cap.heatTag !== ""
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 4
            text: cap.heatTag
            textFormat: Text.PlainText
            font.family: Theme.fontLatin
            font.pixelSize: 9
            lineHeight: 1
            color: cap.ink
            opacity: 0.9
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !cap.passive
        // A hand over the typing keys; the default arrow over the special keys.
        cursorShape: cap.special || cap.passive ? Qt.ArrowCursor : Qt.PointingHandCursor
        // Only the press types; the pointer never moves keyboard focus.
        onPressed: OnScreenKeys.press(cap.index)
    }

    // On the heat view's board, a tinted key names what its tag is.
    HoverHandler {
        id: heatHover
        enabled: cap.passive && cap.heatTag !== ""
    }
    ZvToolTip {
        visible: heatHover.hovered
        text: I18n.lookup(I18n.s, "heatmap.missRate")
    }

    // The `next` halo: layers of accent around the key, pulsing over 1.2 s; still under reduced
    // motion.
    component Halo: Item {
        id: halo
        property real t: 0
        readonly property bool still: !board.motion
        readonly property real blur: still ? 10 : 4 + 9 * t
        readonly property real spread: still ? 0 : 1.5 * t
        readonly property real alpha: still ? 0.38 : 0.28 + 0.27 * t
        SequentialAnimation on t {
            running: !halo.still && halo.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: board.easeInOut }
            NumberAnimation { from: 1; to: 0; duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: board.easeInOut }
        }
        Repeater {
            model: 4
            Rectangle {
                required property int index
                readonly property real reach: halo.spread + halo.blur * (index + 1) / 4
                anchors.fill: parent
                anchors.margins: -reach
                radius: Theme.radiusS + reach
                color: board.accent
                opacity: halo.alpha * 0.42 * (1 - index / 5)
            }
        }
    }
}
