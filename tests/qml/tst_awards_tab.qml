import QtQuick
import QtTest
import Zentavo
import Zentavo.Host

// The awards tab over the Awards stand-in: the goal box's count and done line, the streak block
// at the end edge and the ring at the start in both directions, the ring's size from the window
// height, and the grid's columns, gaps and shared row heights.
Item {
    id: top
    width: 1100
    height: 700

    Item {
        id: place
        width: top.width
        height: top.height
        AwardsTab {
            id: tab
            width: place.width
            windowHeight: 760
        }
    }

    TestCase {
        name: "AwardsTab"
        when: windowShown

        function init() {
            Awards.minutes = "3.5"
            Awards.goal = "10"
            Awards.ratio = 0.35
            Awards.done = false
            tab.narrow = false
            tab.windowHeight = 760
            top.width = 1100
            place.LayoutMirroring.enabled = false
            place.LayoutMirroring.childrenInherit = true
        }

        function cleanup() {
            Awards.cards.setProperty(2, "descriptionKey", "ach.sniper.desc")
        }

        readonly property var ids: ["first_step", "lightning", "sniper", "week_fire", "linguist", "graduate",
                                    "hardworker", "wind60"]
        function card(i) { return findChild(tab, "award-" + ids[i]) }

        function test_the_count_and_the_done_line() {
            const count = findChild(tab, "goal-count")
            // The line is the core's, shown as it comes.
            compare(count.text, "3.5 / 10 minutes")
            verify(!findChild(tab, "goal-done").visible)
            compare(findChild(tab, "goal-figure").text, "3.5")

            Awards.minutes = "10"
            Awards.goalCount = "10 / 10 minutes"
            Awards.done = true
            compare(count.text, "10 / 10 minutes")
            verify(findChild(tab, "goal-done").visible)
        }

        function test_ring_at_the_start_and_streak_at_the_end_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_ring_at_the_start_and_streak_at_the_end(data) {
            place.LayoutMirroring.enabled = data.rtl
            const box = findChild(tab, "goal-box")
            const ring = findChild(tab, "goal-ring")
            const streak = findChild(tab, "goal-streak")
            const ringAt = ring.mapToItem(box, 0, 0).x, streakAt = streak.mapToItem(box, 0, 0).x
            if (data.rtl) {
                compare(ringAt + ring.width, box.width - 20)
                compare(streakAt, 20)
            } else {
                compare(ringAt, 20)
                compare(streakAt + streak.width, box.width - 20)
            }
            // The rows of the streak block end at its end edge.
            const now = findChild(tab, "streak-now"), best = findChild(tab, "streak-best")
            if (data.rtl) { compare(now.x, 0); compare(best.x, 0) }
            else { compare(now.x + now.width, streak.width); compare(best.x + best.width, streak.width) }
            compare(findChild(tab, "streak-now-num").text, "4")
            compare(findChild(tab, "streak-best-num").text, "9")
        }

        function test_ring_size_follows_the_window_height_data() {
            return [
                { tag: "tall", height: 760, size: 114 },
                { tag: "very tall, at most 120", height: 1000, size: 120 },
                { tag: "compact height: 13 %", height: 640, size: 83.2 },
                { tag: "compact height, at least 76", height: 560, size: 76 },
            ]
        }
        function test_ring_size_follows_the_window_height(data) {
            tab.windowHeight = data.height
            fuzzyCompare(findChild(tab, "goal-ring").width, data.size, 0.01)
        }

        function test_grid_columns_fill_the_width_data() {
            return [
                { tag: "wide", width: 1100, narrow: false, columns: 6, gap: 10 },
                { tag: "compact width", width: 700, narrow: true, columns: 5, gap: 8 },
                { tag: "one column at the least", width: 150, narrow: false, columns: 1, gap: 10 },
            ]
        }
        function test_grid_columns_fill_the_width(data) {
            top.width = data.width
            tab.narrow = data.narrow
            const grid = findChild(tab, "awards-grid")
            tryCompare(grid, "columns", data.columns)
            const first = findChild(grid, "award-first_step")
            const lastOfRow = card(data.columns - 1)
            verify(first.width >= (data.narrow ? 132 : 150))
            // The grid places its cards when it next polishes.
            tryCompare(lastOfRow, "x", data.width - lastOfRow.width)
            if (data.columns > 1) compare(findChild(grid, "award-lightning").x - first.width - first.x, data.gap)
        }

        function test_cards_of_a_row_share_the_tallest_height() {
            const grid = findChild(tab, "awards-grid")
            top.width = 560
            tryCompare(grid, "columns", 3)
            // One long description in the first row: its neighbours grow with it, the next row not.
            Awards.cards.setProperty(2, "descriptionKey", "a description long enough to take several lines in a card")
            tryVerify(() => card(0).height === card(2).implicitHeight, 5000, "the first row as tall as its tallest")
            compare(card(1).height, card(2).implicitHeight)
            waitForRendering(grid)
            verify(card(3).height < card(2).height,
                   `the second row keeps its own height: ${card(3).height} against ${card(2).height}`)
            for (let i = 3; i < 6; ++i) compare(card(i).height, card(3).height)
            compare(card(3).y, card(0).y + card(0).height + 10)
        }
    }
}
