import QtQuick
import QtTest
import Zentavo

Item {
    id: top
    width: 600
    height: 300

    MouseArea { id: beneath; anchors.fill: parent }
    SignalSpy { id: beneathClicked; target: beneath; signalName: "clicked" }
    ListModel { id: toasts }
    ToastZone {
        id: zone
        y: 16
        anchors.horizontalCenter: parent.horizontalCenter
        model: toasts
    }

    TestCase {
        name: "Toasts"
        when: windowShown

        function slots() {
            const list = []
            for (let k = 0; k < zone.children.length; ++k) {
                if (zone.children[k].objectName === "toast") list.push(zone.children[k])
            }
            return list
        }
        function show(message, icon) {
            toasts.append({ toastId: toasts.count + 1, icon: icon === undefined ? "✦" : icon, message: message, out: false })
            waitForItemPolished(zone)
            return slots()[toasts.count - 1]
        }
        function init() {
            toasts.clear()
            beneathClicked.clear()
            Motion.reduced = false
        }
        function cleanup() { Motion.reduced = false }

        function test_entrance_from_above_then_exit_upwards() {
            // Read before any frame: once the event loop runs, a busy machine may let the whole
            // entrance pass before the next line.
            toasts.append({ toastId: 1, icon: "✦", message: "first", out: false })
            const t = slots()[0]
            compare(t.opacity, 0, "starts transparent")
            compare(t.shift, -14, "starts above its place")
            tryCompare(t, "opacity", 1)
            tryCompare(t, "shift", 0)
            tryCompare(t, "grow", 1)
            toasts.setProperty(0, "out", true)
            tryCompare(t, "opacity", 0)
            compare(t.shift, -12)
        }

        function test_reduced_motion_shows_and_hides_at_once() {
            Motion.reduced = true
            const t = show("quiet")
            compare(t.opacity, 1)
            compare(t.shift, 0)
            compare(t.grow, 1)
            toasts.setProperty(0, "out", true)
            compare(t.opacity, 0)
            compare(t.shift, 0)
        }

        // Each toast leaves on its own; the older one stays above the newer.
        function test_stacking_oldest_on_top() {
            Motion.reduced = true
            const a = show("older"), b = show("a newer and longer message")
            compare(b.y - a.y, a.height + 8)
            toasts.setProperty(1, "out", true)
            compare(a.opacity, 1)
            compare(b.opacity, 0)
        }

        // A notice that names a file's path is longer than the window is wide: it wraps inside
        // the window instead of running past both edges.
        function test_a_long_notice_wraps_inside_the_window() {
            Motion.reduced = true
            const path = "/home/learner/.local/share/example.orvanta.zentavo/zv-data.unreadable-20261216-101502.json"
            const t = show("The data that could not be read is kept here:\n" + path, "\u26a0")
            const body = findChild(t, "toast-body")
            verify(body.width <= top.width, "the toast is wider than the window: " + body.width)
            verify(findChild(t, "t-msg").lineCount >= 2)
            const plain = show("plain")
            compare(findChild(plain, "t-msg").lineCount, 1)
        }

        function test_toast_look() {
            Motion.reduced = true
            const t = show("plain", "")
            verify(!findChild(t, "t-ic").visible, "an empty icon is not shown")
            compare(findChild(t, "t-msg").font.pixelSize, 14)
            const body = findChild(t, "toast-body")
            compare(body.height, findChild(t, "t-msg").implicitHeight + 22)
            const withIcon = show("with icon")
            verify(findChild(withIcon, "t-ic").visible)
        }

        // Presses beside a toast reach what lies beneath; a press on a toast stays there.
        function test_zone_takes_no_presses_the_toasts_do() {
            Motion.reduced = true
            const small = show("x"), wide = show("a much wider toast than the first one")
            verify(zone.width > small.width + 20)
            mouseClick(zone, 2, small.y + small.height / 2)
            compare(beneathClicked.count, 1, "beside the narrow toast")
            mouseClick(small, small.width / 2, small.height / 2)
            compare(beneathClicked.count, 1, "on the toast")
        }
    }
}
