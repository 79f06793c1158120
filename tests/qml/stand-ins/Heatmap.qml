pragma Singleton
import QtQuick
import Zentavo.Testing

// The heat view as the tab sees it: the Errors view, empty and without list entries until a
// test says otherwise; view switches and drill presses are recorded.
QtObject {
    property string view: "errors"
    property bool empty: true
    property KeyListModel board: KeyListModel {}
    property string boardWords: ""
    property bool weakEnabled: false
    property MixupRowsModel mixups: MixupRowsModel {}
    property PairRowsModel pairs: PairRowsModel {}
    property bool listsAll: true
    property bool pairsEnabled: false
    function setView(value) { Calls.record("Heatmap.setView", arguments); view = value }
    function practiseWeak() { Calls.record("Heatmap.practiseWeak", arguments) }
    function practisePairs() { Calls.record("Heatmap.practisePairs", arguments) }
}
