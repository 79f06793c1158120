pragma Singleton
import QtQuick

// The progress statistics as the views see them: a two-day chart, two history rows, and the
// chip and tab presses recorded.
QtObject {
    property string filter: "all"
    property string tab: "chart"
    property var filters: []
    property ListModel totals: ListModel {
        ListElement { value: "42"; labelKey: "progress.best" }
        ListElement { value: "1 hr 7 min"; labelKey: "progress.totalTime" }
        ListElement { value: "1550"; labelKey: "progress.totalChars" }
        ListElement { value: "7"; labelKey: "progress.sessions" }
    }
    property ListModel history: ListModel {
        ListElement { date: "2026-03-07"; lang: "en"; langText: "English"; modeText: "Lesson"; wpm: "42"; acc: "96%" }
        ListElement { date: "2026-03-06"; lang: "ug"; langText: "ئۇيغۇرچە"; modeText: "Test"; wpm: "35"; acc: "94%" }
    }
    property bool historyEmpty: history.count === 0
    readonly property real drawingWidth: 720
    readonly property real drawingHeight: 260
    property bool chartEmpty: false
    property string gridPath: "M46 230 L674 230 M46 18 L674 18"
    property var accRuns: ["M46 28.6 L67.7 40"]
    property var speedRuns: ["M46 71 L67.7 100"]
    property string accDots: ""
    property string speedDots: "M43.2 71 A2.8 2.8 0 1 0 48.8 71 A2.8 2.8 0 1 0 43.2 71 Z"
    property string rings: ""
    property var labels: [
        { x: 38, y: 233.5, text: "0", ink: "speed", align: "right" },
        { x: 682, y: 233.5, text: "0", ink: "accuracy", align: "left" },
        { x: 46, y: 248, text: "02-06", ink: "faint", align: "centre" }
    ]

    function setFilter(value) { filters = filters.concat([value]); filter = value }
    function setTab(value) { tab = value }
}
