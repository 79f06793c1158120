import QtQuick
import QtTest
import Zentavo
import Zentavo.Host
import Zentavo.Testing

// The adaptive letter strip over the Adaptive stand-in: a chip per letter in order, tinted from
// the error colour to the success colour by its share, the focus letter outlined and checked for
// a screen reader, the next letter dimmed under a lock; a press pins by index, "auto" and
// "real words" forward their presses; right to left the chips read from the right; from the
// keyboard one chip takes Tab, the arrow keys walk the chips in the reading direction and Return
// pins.
Item {
    id: top
    width: 900
    height: 200

    Item {
        id: place
        width: 880
        height: 60
        AdaptiveStrip {
            id: strip
            width: place.width
        }
    }

    TestCase {
        name: "AdaptiveStrip"
        when: windowShown

        function init() {
            top.forceActiveFocus()
            Calls.clear()
            Adaptive.chips.clear()
            const rows = [
                { letter: "e", fraction: 1, focusLetter: false, timed: true, speedText: "40 WPM", name: "e, 40 WPM" },
                { letter: "t", fraction: 0.5, focusLetter: false, timed: true, speedText: "18 WPM", name: "t, 18 WPM" },
                { letter: "a", fraction: 0, focusLetter: true, timed: false, speedText: "not timed yet", name: "a, not timed yet, focus letter" },
                { letter: "o", fraction: 0, focusLetter: false, timed: false, speedText: "not timed yet", name: "o, not timed yet" }
            ]
            for (const row of rows) Adaptive.chips.append(row)
            Adaptive.nextLetter = "n"
            Adaptive.nextName = "n, locked, opens next"
            Adaptive.pinned = false
            Adaptive.realWords = false
            strip.tabIndex = -1
            Shell.rtl = false
            place.LayoutMirroring.enabled = false
            place.LayoutMirroring.childrenInherit = true
            waitForRendering(strip)
        }

        function chip(k) { return findChild(strip, "ad-letter-" + k) }
        function xOf(item) { return item.mapToItem(strip, 0, 0).x }
        function face(item) { return findChild(item, "ad-chip-face") }
        function near(a, b) {
            return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02
        }

        function test_chips_in_order_with_their_letters_and_names() {
            for (let k = 0; k < 4; ++k) verify(chip(k), "chip " + k)
            verify(!chip(4))
            compare(chip(0).contentItem.text, "e")
            compare(chip(2).Accessible.name, "a, not timed yet, focus letter")
            compare(chip(2).Accessible.role, Accessible.RadioButton)
            verify(chip(2).Accessible.checked)
            verify(!chip(0).Accessible.checked)
            verify(xOf(chip(0)) < xOf(chip(1)))
            const locked = findChild(strip, "ad-next")
            verify(locked.visible)
            verify(findChild(locked, "ad-lock").visible, "dimmed by its lock, not faded")
            compare(locked.opacity, 1)
            compare(locked.Accessible.name, "n, locked, opens next")
            verify(xOf(locked) > xOf(chip(3)))
            Adaptive.nextLetter = ""
            verify(!locked.visible, "every letter open: no lock")
        }

        function test_the_tint_runs_from_the_error_to_the_success_colour() {
            verify(near(face(chip(0)).border.color, Theme.correct))
            verify(near(face(chip(3)).border.color, Theme.error))
            const half = face(chip(1)).border.color
            verify(near(half, Qt.rgba((Theme.error.r + Theme.correct.r) / 2, (Theme.error.g + Theme.correct.g) / 2,
                                      (Theme.error.b + Theme.correct.b) / 2, 1)))
            // The focus letter is outlined, thicker and in the ink colour.
            compare(face(chip(2)).border.width, 2)
            compare(face(chip(0)).border.width, 1)
            verify(near(face(chip(2)).border.color, Theme.text))
        }

        function test_presses_pin_auto_and_real_words() {
            mouseClick(chip(1))
            compare(Calls.of("Adaptive.pin"), [1])
            const auto = findChild(strip, "ad-auto"), words = findChild(strip, "ad-real-words")
            verify(auto.active, "no pin: auto is on")
            Adaptive.pinned = true
            verify(!auto.active)
            mouseClick(auto)
            compare(Calls.of("Adaptive.autoFocus").length, 1)
            verify(!words.active)
            mouseClick(words)
            compare(Calls.of("Adaptive.setRealWords"), [true])
            verify(words.active)
            verify(words.Accessible.checked)
        }

        function test_right_to_left_reads_from_the_right() {
            place.LayoutMirroring.enabled = true
            Shell.rtl = true
            waitForRendering(strip)
            verify(xOf(chip(0)) > xOf(chip(1)))
            verify(xOf(findChild(strip, "ad-next")) < xOf(chip(3)))
            verify(xOf(findChild(strip, "ad-auto")) < xOf(chip(3)))
        }

        function test_the_keyboard_walks_the_chips_data() {
            return [{ tag: "left to right", rtl: false, forward: Qt.Key_Right, back: Qt.Key_Left },
                    { tag: "right to left", rtl: true, forward: Qt.Key_Left, back: Qt.Key_Right }]
        }
        function test_the_keyboard_walks_the_chips(data) {
            place.LayoutMirroring.enabled = data.rtl
            Shell.rtl = data.rtl
            // Only the focus letter's chip takes Tab.
            verify(chip(2).activeFocusOnTab)
            verify(!chip(0).activeFocusOnTab && !chip(3).activeFocusOnTab)
            chip(2).forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.forward)
            verify(chip(3).activeFocus)
            keyClick(data.forward)
            verify(chip(3).activeFocus, "the last chip stays")
            keyClick(data.back)
            keyClick(data.back)
            verify(chip(1).activeFocus)
            verify(chip(1).activeFocusOnTab, "Tab comes back to the chip last visited")
            keyClick(Qt.Key_Return)
            compare(Calls.of("Adaptive.pin"), [1])
            keyClick(Qt.Key_Home)
            verify(chip(0).activeFocus)
            keyClick(Qt.Key_Enter)
            compare(Calls.of("Adaptive.pin"), [1, 0])
        }
    }
}
