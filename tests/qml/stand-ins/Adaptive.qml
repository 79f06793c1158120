pragma Singleton
import QtQuick
import Zentavo.Testing

// Adaptive practice as the strip sees it: no chips and no next letter until a test adds them;
// presses are recorded.
QtObject {
    property AdaptiveChipsModel chips: AdaptiveChipsModel {}
    property string nextLetter: ""
    property string nextName: ""
    property bool pinned: false
    property bool realWords: false
    function start() { Calls.record("Adaptive.start", arguments) }
    function pin(index) { Calls.record("Adaptive.pin", arguments) }
    function autoFocus() { Calls.record("Adaptive.autoFocus", arguments) }
    function setRealWords(on) { Calls.record("Adaptive.setRealWords", arguments); realWords = on }
}
