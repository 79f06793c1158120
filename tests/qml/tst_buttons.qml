import QtQuick
import QtTest
import Zentavo

Item {
    id: top
    width: 500
    height: 400

    Column {
        x: 20
        y: 20
        width: 300
        spacing: 14
        ZvButton { id: primary; kind: "primary"; textKey: "home.newText"; iconName: "newText" }
        ZvButton { id: ghost; textKey: "home.test" }
        ZvButton { id: danger; kind: "danger"; textKey: "settings.reset" }
        ZvButton { id: wide; kind: "danger"; fullWidth: true; textKey: "settings.reset" }
        IconButton { id: icon; iconName: "settings"; titleKey: "nav.settings" }
        ZvButton { id: offPrimary; kind: "primary"; enabled: false; textKey: "heatmap.weakBtn" }
        ZvButton { id: offDanger; kind: "danger"; enabled: false; textKey: "settings.reset" }
        IconButton { id: offIcon; enabled: false; iconName: "settings"; titleKey: "nav.settings" }
    }
    Component { id: signalSpy; SignalSpy {} }
    Item { id: away; x: 450; y: 350; width: 10; height: 10; activeFocusOnTab: true }

    TestCase {
        name: "Buttons"
        when: windowShown

        function face(b) { return findChild(b, "btn-face") }
        function label(b) { return findChild(b, "btn-label") }
        function brighter(c, f) { return Qt.rgba(Math.min(1, c.r * f), Math.min(1, c.g * f), Math.min(1, c.b * f), c.a) }
        function same(a, b, what) { compare(String(a), String(b), what) }

        function init() {
            Motion.reduced = true
            danger.armed = false
            mouseMove(away, 1, 1)
        }
        function cleanup() { Motion.reduced = false }

        function test_looks_at_rest_and_under_the_pointer_data() {
            return [
                { tag: "primary", b: primary, fill: Theme.accent, hotFill: brighter(Theme.accent, 1.08),
                  line: "transparent", hotLine: "transparent", ink: Theme.textOnAccent },
                { tag: "ghost", b: ghost, fill: Theme.surface, hotFill: Theme.surface,
                  line: Theme.border, hotLine: Theme.borderStrong, ink: Theme.text },
                { tag: "danger", b: danger, fill: "transparent", hotFill: Theme.errorBg,
                  line: Theme.error, hotLine: Theme.error, ink: Theme.error },
            ]
        }
        function test_looks_at_rest_and_under_the_pointer(data) {
            same(face(data.b).color, Qt.color(data.fill), "fill")
            same(face(data.b).border.color, Qt.color(data.line), "outline")
            same(label(data.b).color, Qt.color(data.ink), "label")
            mouseMove(data.b, data.b.width / 2, data.b.height / 2)
            verify(data.b.hovered)
            same(face(data.b).color, Qt.color(data.hotFill), "fill under the pointer")
            same(face(data.b).border.color, Qt.color(data.hotLine), "outline under the pointer")
        }

        // Whatever the kind, a disabled button takes the theme's quiet look and keeps it under the
        // pointer: no hover fill, no tooltip, no click.
        function test_disabled_looks_dimmed_and_ignores_the_pointer_data() {
            return [{ tag: "primary", b: offPrimary }, { tag: "danger", b: offDanger }]
        }
        function test_disabled_looks_dimmed_and_ignores_the_pointer(data) {
            const clicks = createTemporaryObject(signalSpy, top, { target: data.b, signalName: "clicked" })
            for (const where of ["at rest", "under the pointer"]) {
                same(face(data.b).color, Theme.surface2, "fill " + where)
                same(face(data.b).border.color, Theme.border, "outline " + where)
                same(label(data.b).color, Theme.textFaint, "label " + where)
                mouseMove(data.b, data.b.width / 2, data.b.height / 2)
            }
            verify(!data.b.hot)
            mouseClick(data.b)
            compare(clicks.count, 0)
        }
        function test_disabled_icon_button_stays_faint() {
            mouseMove(offIcon, offIcon.width / 2, offIcon.height / 2)
            verify(!offIcon.hot)
            same(offIcon.background.color, Qt.color("transparent"), "no hover fill")
            same(findChild(offIcon, "icon-shape").color, Theme.textFaint, "faint icon")
        }

        function test_moves_down_by_one_while_pressed() {
            mousePress(ghost)
            compare(ghost.transform[0].y, 1)
            mouseRelease(ghost)
            compare(ghost.transform[0].y, 0)
        }

        function test_brightness_fades_in_when_motion_is_allowed() {
            Motion.reduced = false
            mouseMove(primary, 5, 5)
            tryCompare(primary, "brightness", 1.08)
            mouseMove(away, 1, 1)
            tryCompare(primary, "brightness", 1)
            tryVerify(() => String(face(primary).color) === String(Theme.accent))
        }

        function test_armed_look() {
            danger.armed = true
            same(face(danger).color, Theme.errorBg, "fill")
            same(face(danger).border.color, Theme.error, "outline")
            same(label(danger).color, Theme.error, "label")
        }

        // The ring grows from the outline up to 9 beyond it while it fades from .4, and repeats;
        // under reduced motion there is no ring at all.
        function test_armed_pulse() {
            const pulse = findChild(danger, "armed-pulse")
            danger.armed = true
            verify(!pulse.visible, "reduced motion: no pulse")
            Motion.reduced = false
            tryVerify(() => pulse.visible && pulse.spread > 4)
            verify(pulse.spread <= 9)
            verify(pulse.opacity <= 0.4)
            tryVerify(() => pulse.spread < 2, 5000, "a new cycle starts from the outline")
            danger.armed = false
            tryVerify(() => !pulse.visible)
        }

        function test_full_width_fills_its_container() {
            compare(wide.width, 300)
            verify(ghost.width < 300)
        }

        function test_text_and_padding() {
            compare(label(ghost).text, "home.test")
            // 9 by 18 inside a 1-pixel outline.
            compare(ghost.implicitWidth, label(ghost).implicitWidth + 38)
            compare(ghost.implicitHeight, label(ghost).implicitHeight + 20)
        }

        // The ring shows for keyboard focus only: a pointer press takes it away.
        function test_focus_ring_data() {
            return [{ tag: "button", b: ghost }, { tag: "icon button", b: icon }]
        }
        function test_focus_ring(data) {
            const ring = () => findChild(data.b, "focus-ring")
            data.b.forceActiveFocus(Qt.TabFocusReason)
            verify(ring().visible, "keyboard focus")
            mouseClick(data.b)
            verify(!ring().visible, "after a pointer press")
            away.forceActiveFocus(Qt.TabFocusReason)
            data.b.forceActiveFocus(Qt.TabFocusReason)
            verify(ring().visible, "keyboard focus again")
        }

        function test_icon_button_lights_up_under_the_pointer() {
            const bg = icon.background
            same(bg.color, Qt.color("transparent"))
            mouseMove(icon, 10, 10)
            same(bg.color, Theme.surface)
            same(bg.border.color, Theme.border)
        }
    }
}
