import QtQuick
import QtTest
import Zentavo

Item {
    id: top
    width: 400
    height: 200

    readonly property var themes: [
        { value: "atlas", a: "#E8B44C", b: "#3FC9B0", titleKey: "theme.atlas" },
        { value: "anar", a: "#D94F5C", b: "#E8B44C", titleKey: "theme.anar" },
    ]
    Swatches { id: ltr; objectName: "set-theme"; x: 20; y: 20; model: top.themes; current: "atlas" }
    Item {
        x: 20; y: 90; width: 200; height: 40
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        Swatches { id: rtl; objectName: "rtl-theme"; model: top.themes; current: "anar" }
    }
    SignalSpy { id: chosen; target: ltr; signalName: "chosen" }

    TestCase {
        name: "Swatches"
        when: windowShown

        function swatch(row, value) { return findChild(row, row.objectName + "-" + value) }
        function init() {
            Motion.reduced = true
            ltr.current = "atlas"
            chosen.clear()
            mouseMove(top, 390, 190)
        }
        function cleanup() { Motion.reduced = false }

        // sw-a then sw-b in reading order.
        function test_halves_follow_the_reading_order() {
            const a = swatch(ltr, "atlas"), b = swatch(rtl, "atlas")
            compare(String(a.leftColor), String(Qt.color("#E8B44C")))
            compare(String(a.rightColor), String(Qt.color("#3FC9B0")))
            compare(String(b.leftColor), String(Qt.color("#3FC9B0")))
            compare(String(b.rightColor), String(Qt.color("#E8B44C")))
            verify(swatch(rtl, "atlas").x > swatch(rtl, "anar").x, "the first swatch at the right")
        }

        function test_active_swatch_wears_two_rings() {
            const disc = findChild(swatch(ltr, "atlas"), "swatch-disc")
            compare(disc.width, 30)
            compare(disc.border.width, 1)
            compare(String(disc.border.color), String(Theme.borderStrong))
            const ring = findChild(swatch(ltr, "atlas"), "swatch-ring")
            verify(ring.visible)
            compare(ring.width, 38)
            compare(String(ring.color), String(Theme.accent))
            verify(!findChild(swatch(ltr, "anar"), "swatch-ring").visible)
            ltr.current = "anar"
            verify(!ring.visible)
            verify(findChild(swatch(ltr, "anar"), "swatch-ring").visible)
        }

        function test_lifts_under_the_pointer_and_reports_a_click() {
            const s = swatch(ltr, "anar")
            compare(s.transform[0].y, 0)
            mouseMove(s, 15, 15)
            compare(s.transform[0].y, -2)
            mouseClick(s)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "anar")
            mouseMove(top, 390, 190)
            Motion.reduced = false
            mouseMove(s, 15, 15)
            tryCompare(s.transform[0], "y", -2)
        }

        function test_swatches_are_radio_buttons_and_the_keys_choose() {
            verify(swatch(ltr, "atlas").checked)
            verify(!swatch(ltr, "anar").checked)
            verify(swatch(ltr, "atlas").activeFocusOnTab)
            verify(!swatch(ltr, "anar").activeFocusOnTab, "one Tab stop for the row")
            swatch(ltr, "atlas").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(chosen.signalArguments[0][0], "anar")
            verify(swatch(ltr, "anar").activeFocus)
            keyClick(Qt.Key_Space)
            compare(chosen.count, 2)
            compare(chosen.signalArguments[1][0], "anar")
            ltr.current = "anar"
            verify(swatch(ltr, "anar").checked)
            verify(!swatch(ltr, "atlas").checked)
        }

        function test_row_spacing() {
            compare(swatch(ltr, "anar").x - swatch(ltr, "atlas").x, 30 + 12)
        }
    }
}
