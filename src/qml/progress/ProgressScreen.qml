import QtQuick
import Zentavo
import Zentavo.Host

// The progress screen: the language filter at the end of its head, the four tabs, and under
// them the shown tab: totals and chart, the error map, the history or the awards.
ScreenPage {
    id: screen
    objectName: "screen-progress"
    titleKey: "progress.title"
    readonly property bool narrow: windowWidth > 0 && windowWidth <= 760

    headerEnd: ProgressFilter { room: screen.headerEndRoom }

    ProgressTabs {
        width: parent.width
        narrow: screen.narrow
    }

    // The tab views share one place; only the shown one takes room.
    Item {
        id: panels
        width: parent.width
        implicitHeight: Math.max(chartTab.shownHeight, heatmapTab.shownHeight, historyTab.shownHeight,
                                 awardsTab.shownHeight)
        height: implicitHeight

        TabPanel {
            id: chartTab
            tab: "chart"
            Column {
                width: parent.width
                ProgressTotals {
                    width: parent.width
                    narrow: screen.narrow
                    windowHeight: screen.Window.height
                }
                ProgressChart { width: parent.width }
                Item { width: 1; height: 22 }
            }
        }
        TabPanel {
            id: heatmapTab
            tab: "heatmap"
            HeatmapTab {
                width: parent.width
                narrow: screen.narrow
                windowHeight: screen.Window.height
            }
        }
        TabPanel {
            id: historyTab
            tab: "history"
            HistoryList {
                // At the inline start, as wide as the page allows up to 760.
                anchors.left: parent.left
                width: Math.min(Theme.px(760), parent.width)
                narrow: screen.narrow
            }
        }
        TabPanel {
            id: awardsTab
            tab: "awards"
            AwardsTab {
                width: parent.width
                narrow: screen.narrow
                windowHeight: screen.Window.height
            }
        }
    }

    // One tab's view: hidden unless shown; on showing it fades in from 5 below its place.
    component TabPanel: Item {
        id: panel
        property string tab
        default property alias content: inner.data
        readonly property bool active: Stats.tab === tab
        readonly property real shownHeight: active ? inner.childrenRect.height : 0
        objectName: "tab-" + tab
        width: parent.width
        height: shownHeight
        visible: active

        Item {
            id: inner
            width: parent.width
            height: childrenRect.height
            opacity: 1
        }

        onActiveChanged: {
            if (!active) return
            entrance.stop()
            if (Motion.reduced) {
                inner.opacity = 1
                inner.y = 0
            } else {
                entrance.start()
            }
        }
        ParallelAnimation {
            id: entrance
            NumberAnimation { target: inner; property: "opacity"; from: 0; to: 1; duration: Motion.layerMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
            NumberAnimation { target: inner; property: "y"; from: 5; to: 0; duration: Motion.layerMs; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.ease }
        }
    }
}
