import QtQuick
import QtTest
import Zentavo

// The goal ring: the accent arc starts at twelve o'clock and runs clockwise for its share of the
// circle, in a left-to-right and a mirrored right-to-left interface alike; nothing but the track
// at zero, at least a dot for any share above zero.
Item {
    id: top
    width: 300
    height: 160

    GoalRing { id: ltr; size: 120 }
    Item {
        x: 150
        width: 120
        height: 120
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        GoalRing { id: rtl; size: 120 }
    }

    TestCase {
        name: "GoalRing"
        when: windowShown

        function near(a, b) {
            return Math.abs(a.r - b.r) < 0.1 && Math.abs(a.g - b.g) < 0.1 && Math.abs(a.b - b.b) < 0.1
        }

        // A point on the ring's centre line, at a clock angle in degrees (0 at twelve, clockwise).
        function ink(image, ring, degrees) {
            const a = (degrees - 90) * Math.PI / 180
            const r = 52 * ring.unit
            return image.pixel(Math.round(60 * ring.unit + r * Math.cos(a)), Math.round(60 * ring.unit + r * Math.sin(a)))
        }

        function test_arc_clockwise_from_twelve_data() {
            return [
                // A quarter reaches three o'clock: 80° lit, 135° on no longer (the cap adds a few degrees).
                { tag: "a quarter", ratio: 0.25, lit: [3, 45, 80], track: [135, 200, 270, 330] },
                { tag: "three fifths", ratio: 0.6, lit: [3, 90, 180, 210], track: [230, 270, 330] },
                { tag: "all of it", ratio: 1, lit: [0, 90, 180, 270, 355], track: [] },
            ]
        }
        function test_arc_clockwise_from_twelve(data) {
            for (const ring of [ltr, rtl]) {
                ring.ratio = data.ratio
                waitForRendering(ring)
                const image = grabImage(ring)
                const where = ring === ltr ? "left to right" : "mirrored"
                for (const d of data.lit) verify(near(ink(image, ring, d), Theme.accent), `${where}: ${d}° lit`)
                for (const d of data.track) verify(near(ink(image, ring, d), Theme.border), `${where}: ${d}° only track`)
            }
        }

        function test_zero_shows_only_the_track_and_any_share_a_dot() {
            ltr.ratio = 0
            ltr.figure = "0"
            waitForRendering(ltr)
            let image = grabImage(ltr)
            verify(!findChild(ltr, "goal-ring-arc").visible)
            verify(near(ink(image, ltr, 0), Theme.border), "only the track at twelve")
            compare(findChild(ltr, "goal-figure").text, "0")

            ltr.ratio = 0.0005
            waitForRendering(ltr)
            image = grabImage(ltr)
            verify(near(ink(image, ltr, 0), Theme.accent), "a dot at twelve o'clock")
            verify(near(ink(image, ltr, 20), Theme.border), "no more than a dot")
        }

        function test_the_drawing_scales_with_its_size() {
            ltr.size = 88
            compare(ltr.width, 88)
            compare(findChild(ltr, "goal-figure").font.pixelSize, 22)
            ltr.ratio = 0.5
            waitForRendering(ltr)
            const image = grabImage(ltr)
            verify(near(ink(image, ltr, 90), Theme.accent), "half past two lit at the smaller size")
            verify(near(ink(image, ltr, 270), Theme.border), "nine only track at the smaller size")
            ltr.size = 120
        }
    }
}
