import QtQuick
import QtTest
import Zentavo

Item {
    id: top
    width: 400
    height: 220

    ZvSwitch { id: ltrSwitch; x: 20; y: 20 }
    Item {
        x: 20
        y: 60
        width: 40
        height: 22
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        ZvSwitch { id: rtlSwitch }
    }
    SwitchRow {
        id: row
        x: 20
        y: 100
        width: 300
        textKey: "settings.soundOn"
        switchName: "set-sound-on"
    }
    SignalSpy { id: rowToggled; target: row; signalName: "toggled" }

    TestCase {
        name: "Switch"
        when: windowShown

        function knobX(sw) {
            const knob = findChild(sw, "switch-knob")
            return knob.mapToItem(sw, 0, 0).x
        }
        function init() {
            Motion.reduced = true
            ltrSwitch.checked = false
            rtlSwitch.checked = false
            row.checked = false
            rowToggled.clear()
        }
        function cleanup() { Motion.reduced = false }

        // The knob sits 2 inside the 1-pixel outline at the start edge when off, 20 from it when
        // on; the start edge is the right one in right-to-left layouts.
        function test_knob_follows_the_writing_direction_data() {
            return [
                { tag: "left to right", sw: ltrSwitch, off: 3, on: 21 },
                { tag: "right to left", sw: rtlSwitch, off: 21, on: 3 },
            ]
        }
        function test_knob_follows_the_writing_direction(data) {
            compare(knobX(data.sw), data.off, "off")
            mouseClick(data.sw)
            verify(data.sw.checked)
            compare(knobX(data.sw), data.on, "on, at once under reduced motion")
            mouseClick(data.sw)
            verify(!data.sw.checked)
            compare(knobX(data.sw), data.off, "off again")
        }

        function test_colours_of_off_and_on() {
            const track = findChild(ltrSwitch, "switch-track")
            const knob = findChild(ltrSwitch, "switch-knob")
            compare(String(track.color), String(Theme.surface2))
            compare(String(track.border.color), String(Theme.borderStrong))
            compare(String(knob.color), String(Theme.textDim))
            ltrSwitch.checked = true
            compare(String(track.color), String(Theme.accent))
            compare(String(track.border.color), String(Theme.accent))
            compare(String(knob.color), String(Theme.textOnAccent))
        }

        function test_knob_glides_to_its_place_when_motion_is_allowed() {
            Motion.reduced = false
            mouseClick(ltrSwitch)
            tryCompare(findChild(ltrSwitch, "switch-knob"), "x", 21)
            tryCompare(findChild(ltrSwitch, "switch-track"), "color", Theme.accent)
        }

        function test_the_whole_row_toggles() {
            verify(row.width > 200)
            mouseClick(row, 10, row.height / 2)  // on the label
            verify(row.checked)
            compare(rowToggled.count, 1)
            compare(rowToggled.signalArguments[0][0], true)
            mouseClick(findChild(row, "set-sound-on"))  // on the switch itself
            verify(!row.checked)
            compare(rowToggled.count, 2)
            compare(rowToggled.signalArguments[1][0], false)
        }

        // The toolkit's switch: Space on the focused switch flips it and tells the row.
        function test_space_toggles_the_focused_switch() {
            verify(row.control.position !== undefined, "the toolkit's switch, with its position")
            row.control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(row.checked)
            compare(rowToggled.count, 1)
            compare(rowToggled.signalArguments[0][0], true)
            keyClick(Qt.Key_Space)
            verify(!row.checked)
            compare(rowToggled.count, 2)
        }

        function test_setting_the_state_from_outside_is_not_a_toggle() {
            row.checked = true
            compare(rowToggled.count, 0)
            compare(knobX(row.control), 21)
        }

        function test_switch_stays_at_the_row_end_with_its_label_at_the_start() {
            const sw = findChild(row, "set-sound-on")
            compare(sw.mapToItem(row, 0, 0).x, row.width - sw.width)
        }
    }
}
