import QtQuick
import QtTest
import Zentavo
import Zentavo.Host

// The chart keeps its drawing space's proportions, fills the width, and stays left to right in a
// right-to-left interface: the oldest day at the left.
Item {
    id: top
    width: 600
    height: 400

    Item {
        width: 540
        height: 300
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        ProgressChart { id: chart; width: 540 }
    }

    TestCase {
        name: "ProgressChart"
        when: windowShown

        function cleanup() { Stats.chartEmpty = false }

        function near(a, b) {
            return Math.abs(a.r - b.r) < 0.08 && Math.abs(a.g - b.g) < 0.08 && Math.abs(a.b - b.b) < 0.08
        }

        function test_scaled_uniformly_to_the_width() {
            const drawing = findChild(chart, "chart-drawing")
            compare(drawing.scale, 0.75)
            compare(chart.height, 195)
            compare(drawing.x, 0)
        }

        function test_oldest_day_at_the_left_when_mirrored() {
            const image = grabImage(chart)
            // The first day's speed dot at (46, 71) in the drawing space, scaled by 0.75.
            verify(near(image.pixel(Math.round(46 * 0.75), Math.round(71 * 0.75)), Theme.chartLine),
                   "the speed dot of the oldest day at the left")
            verify(!near(image.pixel(Math.round(674 * 0.75), Math.round(71 * 0.75)), Theme.chartLine),
                   "nothing mirrored to the right")
            // Labels stand where their alignment says: the speed scale ends at x 38, the day label
            // is centred on its tick, the accuracy scale starts at 682.
            const labels = []
            const drawing = findChild(chart, "chart-drawing")
            for (let k = 0; k < drawing.children.length; ++k) {
                const item = drawing.children[k]
                if (item.text !== undefined && item.font !== undefined) labels.push(item)
            }
            compare(labels.length, 3)
            fuzzyCompare(labels[0].x + labels[0].width, 38, 0.01)
            fuzzyCompare(labels[1].x, 682, 0.01)
            fuzzyCompare(labels[2].x + labels[2].width / 2, 46, 0.01)
            compare(labels[0].color, Theme.chartLine)
            compare(labels[1].color, Theme.chartLine2)
            compare(labels[2].color, Theme.textFaint)
        }

        function test_empty_shows_the_message_instead_of_the_drawing() {
            Stats.chartEmpty = true
            const message = findChild(chart, "empty-msg")
            verify(message.visible)
            verify(!findChild(chart, "chart-drawing").visible)
            compare(chart.height, message.implicitHeight)
            verify(chart.height > 96, "48 above and below the text")
            compare(chart.color.a, 0, "no fill behind the message")
            compare(chart.border.width, 0, "no frame around it")
            Stats.chartEmpty = false
            compare(chart.color, Theme.surface)
            compare(chart.border.width, 1)
        }
    }
}
