pragma Singleton
import QtQuick
import Zentavo.Testing

// The progress statistics as the views see them: a two-day chart, two history rows, and the
// chip presses recorded.
QtObject {
    property string filter: "all"
    property string tab: "chart"
    property StatTotalsModel totals: StatTotalsModel {}
    property HistoryRowsModel history: HistoryRowsModel {}
    property string chartWords: ""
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

    function setFilter(value) { Calls.record("Stats.setFilter", arguments); filter = value }
    function setTab(value) { tab = value }
}
