pragma Singleton
import QtQuick
import Zentavo.Testing

// The timed-test menu's state as the home screen's test button sees it; a chosen duration is
// recorded and hides the menu, as the core does.
QtObject {
    property bool menuShown: false

    function toggleMenu() { menuShown = !menuShown }
    function pressOutside() { menuShown = false }
    function choose(minutes) { Calls.record("TimedTest.choose", arguments); menuShown = false }
}
