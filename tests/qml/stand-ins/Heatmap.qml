pragma Singleton
import QtQuick
import Zentavo.Testing

// The heat view as the tab sees it: empty until a test says otherwise.
QtObject {
    property bool empty: true
    property string lang: "en"
    property var heat: ({})
    property bool weakEnabled: false
    function practiseWeak() { Calls.record("Heatmap.practiseWeak", arguments) }
}
