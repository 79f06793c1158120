import QtQuick
import QtTest
import Zentavo
import Zentavo.Host
import Zentavo.Testing

// The test button's duration menu from the keyboard: named items, the focus taken on opening
// and given back on closing, Up and Down between the durations, Space choosing one.
Item {
    id: top
    width: 500
    height: 400

    ZvButton { id: before; objectName: "before"; x: 20; y: 20; textKey: "home.newText" }
    TestMenu { id: menu; x: 200; y: 300 }

    TestCase {
        name: "TestMenu"
        when: windowShown

        function item(minutes) { return findChild(menu, "test-m" + minutes) }
        function init() {
            TimedTest.menuShown = false
            Calls.clear()
        }

        function test_the_durations_are_named() {
            compare(item(1).text, I18n.lookup(I18n.s, "test.m1"))
            compare(item(5).Accessible.name, I18n.lookup(I18n.s, "test.m5"))
            verify(item(3).text !== "")
        }

        function test_opening_takes_the_focus_and_the_keys_choose() {
            findChild(menu, "btn-test").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(TimedTest.menuShown)
            tryVerify(() => item(1).activeFocus, 1000, "the first duration focused")
            keyClick(Qt.Key_Down)
            verify(item(3).activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verify(item(1).activeFocus, "past the last back to the first")
            keyClick(Qt.Key_Up)
            verify(item(5).activeFocus)
            keyClick(Qt.Key_Space)
            compare(Calls.of("TimedTest.choose"), [5])
            verify(!TimedTest.menuShown)
            verify(findChild(menu, "btn-test").activeFocus, "the focus back on the button")
        }

        function test_hiding_from_outside_gives_the_focus_back_to_the_opener() {
            before.forceActiveFocus(Qt.TabFocusReason)
            TimedTest.menuShown = true
            tryVerify(() => item(1).activeFocus, 1000)
            TimedTest.pressOutside()
            verify(before.activeFocus)
        }
    }
}
