import QtQuick
import QtTest
import Zentavo
import Zentavo.Host
import Zentavo.Testing

// The progress screen's chips, tabs and tab views over the Stats stand-in.
Item {
    id: top
    width: 1100
    height: 700

    ProgressScreen {
        id: screen
        anchors.fill: parent
        windowWidth: top.width
    }

    TestCase {
        name: "ProgressScreen"
        when: windowShown

        function init() {
            Motion.reduced = false
            Stats.setTab("chart")
            Stats.filter = "all"
            Calls.clear()
            top.width = 1100
        }

        function test_a_chip_press_sets_the_filter_and_lights_the_chip() {
            const chip = findChild(screen, "flang-ug")
            mouseClick(chip)
            compare(Calls.of("Stats.setFilter"), ["ug"])
            verify(chip.active)
            verify(!findChild(screen, "flang-all").active)
            tryCompare(chip.background, "color", Theme.accent)
        }

        function test_a_tab_press_shows_its_view_only() {
            mouseClick(findChild(screen, "tab-btn-history"))
            compare(Stats.tab, "history")
            verify(findChild(screen, "tab-history").visible)
            verify(!findChild(screen, "tab-chart").visible)
            verify(findChild(screen, "tab-btn-history").active)
            tryCompare(findChild(screen, "h-row"), "visible", true)
        }

        function test_the_shown_view_fades_in_unless_motion_is_reduced() {
            const panel = findChild(screen, "tab-history")
            const inner = panel.children[0]
            Stats.setTab("history")
            verify(inner.opacity < 1, "starts faded")
            // Opacity is clamped at 1 a frame or two before the eased rise ends.
            tryCompare(inner, "opacity", 1)
            tryCompare(inner, "y", 0)

            Motion.reduced = true
            Stats.setTab("chart")
            Stats.setTab("history")
            compare(inner.opacity, 1)
            compare(inner.y, 0)
        }

        function test_chips_wrap_when_the_head_is_short_of_room() {
            const filter = findChild(screen, "progress-filter")
            const first = findChild(screen, "flang-all")
            const last = findChild(screen, "flang-en")
            compare(first.y, last.y, "one line in a wide window")
            top.width = 420
            tryVerify(() => last.y > first.y, 5000, "wrapped onto a second line")
            verify(filter.width <= screen.headerEndRoom)
        }

        // Chips are radio buttons and tabs page tabs: checked by the stats' filter and tab; each
        // row is one Tab stop, the arrow keys choose along it, Space presses.
        function test_chips_and_tabs_are_checked_by_the_stats_and_keys_choose() {
            const all = findChild(screen, "flang-all"), ug = findChild(screen, "flang-ug")
            verify(all.checked)
            verify(!ug.checked)
            verify(all.activeFocusOnTab && !ug.activeFocusOnTab)
            all.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(Stats.filter, "ug")
            verify(ug.checked && !all.checked)
            verify(ug.activeFocus)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(Stats.filter, "en", "past the first back to the last")

            const chart = findChild(screen, "tab-btn-chart"), heat = findChild(screen, "tab-btn-heatmap")
            verify(chart.checked && !heat.checked)
            chart.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(Stats.tab, "heatmap")
            verify(heat.checked && !chart.checked)
            verify(heat.activeFocus && heat.activeFocusOnTab && !chart.activeFocusOnTab)
            findChild(screen, "tab-btn-history").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(Stats.tab, "history")
        }

        function test_a_narrow_window_hides_the_mode() {
            Stats.setTab("history")
            tryCompare(findChild(screen, "h-mode"), "visible", true)
            top.width = 760
            tryCompare(findChild(screen, "h-mode"), "visible", false)
        }
    }
}
