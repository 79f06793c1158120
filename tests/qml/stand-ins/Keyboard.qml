pragma Singleton
import QtQuick
import Zentavo.Testing

// The main board's bridge: no keys; presses are recorded.
QtObject {
    property KeyListModel keys: KeyListModel {}
    property string nextKeyWords: ""
    function press(index) { Calls.record("Keyboard.press", arguments) }
}
