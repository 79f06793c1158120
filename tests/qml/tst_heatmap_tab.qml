import QtQuick
import QtTest
import Zentavo
import Zentavo.Host
import Zentavo.Testing

// The heat-map tab's view switch, legend and lists over the Heatmap stand-in: the switch asks
// for the view and the legend names its ends; the lists show their entries in order, each
// expected letter at the inline start of the typed one, the language chips only over all
// languages, a line while a list is empty; the two lists side by side in the reading direction,
// stacked when narrow; the pair drill's button follows pairsEnabled.
Item {
    id: top
    width: 1100
    height: 1000

    Item {
        id: place
        width: top.width
        height: top.height
        HeatmapTab {
            id: tab
            width: place.width
        }
    }

    TestCase {
        name: "HeatmapTab"
        when: windowShown

        function init() {
            Calls.clear()
            Heatmap.view = "errors"
            Heatmap.listsAll = true
            Heatmap.pairsEnabled = false
            Heatmap.mixups.clear()
            Heatmap.pairs.clear()
            Heatmap.mixups.append({ expected: "ى", typed: "ي", countText: "12×", lang: "ar", langText: "العربية", tip: "t1" })
            Heatmap.mixups.append({ expected: "e", typed: "r", countText: "7×", lang: "en", langText: "English", tip: "t2" })
            Heatmap.pairs.append({ pair: "st", timeText: "640 ms", lang: "en", langText: "English", tip: "p1" })
            tab.narrow = false
            Shell.rtl = false
            place.LayoutMirroring.enabled = false
            place.LayoutMirroring.childrenInherit = true
        }

        function xOf(item) { return item.mapToItem(tab, 0, 0).x }
        function yOf(item) { return item.mapToItem(tab, 0, 0).y }
        function legendTexts() {
            const legend = findChild(tab, "heatmap-legend")
            return [legend.children[0].text, legend.children[2].text]
        }

        function test_the_switch_asks_for_the_view_and_the_legend_follows() {
            mouseClick(findChild(tab, "heat-view-speed"))
            compare(Calls.of("Heatmap.setView"), ["speed"])
            Heatmap.empty = false
            compare(legendTexts(), ["heatmap.fast", "heatmap.slow"])
            mouseClick(findChild(tab, "heat-view-errors"))
            compare(Calls.of("Heatmap.setView"), ["speed", "errors"])
            compare(legendTexts(), ["heatmap.low", "heatmap.high"])
            Heatmap.empty = true
        }

        function test_entries_in_order_in_the_reading_direction_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_entries_in_order_in_the_reading_direction(data) {
            place.LayoutMirroring.enabled = data.rtl
            Shell.rtl = data.rtl
            waitForRendering(tab)
            const first = findChild(tab, "mixup-row-0"), second = findChild(tab, "mixup-row-1")
            verify(yOf(first) < yOf(second))
            compare(findChild(tab, "mixup-expected-0").text, "ى")
            compare(findChild(tab, "mixup-typed-1").text, "r")
            const expected = xOf(findChild(tab, "mixup-expected-0"))
            const typed = xOf(findChild(tab, "mixup-typed-0"))
            const mixups = xOf(findChild(tab, "mixup-list")), pairs = xOf(findChild(tab, "pair-list"))
            if (data.rtl) {
                verify(expected > typed)
                verify(mixups > pairs)
            } else {
                verify(expected < typed)
                verify(mixups < pairs)
            }
            compare(findChild(tab, "pair-text-0").text, "st")
        }

        function test_chips_only_over_all_languages() {
            const chip = findChild(findChild(tab, "pair-row-0"), "list-lang")
            verify(chip.visible)
            Heatmap.listsAll = false
            verify(!chip.visible)
        }

        function test_an_empty_list_says_so() {
            verify(!findChild(tab, "pair-list-empty").visible)
            Heatmap.pairs.clear()
            verify(findChild(tab, "pair-list-empty").visible)
            verify(!findChild(tab, "mixup-list-empty").visible)
        }

        function test_narrow_stacks_the_lists() {
            tab.narrow = true
            const mixups = findChild(tab, "mixup-list"), pairs = findChild(tab, "pair-list")
            compare(xOf(mixups), xOf(pairs))
            verify(yOf(pairs) >= yOf(mixups) + mixups.height)
        }

        function test_the_pair_button_follows_pairs_enabled() {
            const button = findChild(tab, "btn-pair-practice")
            verify(!button.enabled)
            Heatmap.pairsEnabled = true
            mouseClick(button)
            compare(Calls.of("Heatmap.practisePairs").length, 1)
        }
    }
}
