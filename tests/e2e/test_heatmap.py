"""The heat-map tab over a seeded error map: opened by pointer from the progress screen, the
letter keys tagged and tinted by their miss rates (read through the diagnostic state and seen in
a screenshot), the weak letters ranked, and the drill started by its button and typed to the end
under a system layout that is not the practice language's; the footer's button at the row's far
end in a wide window and centred in a narrow one, with and without data. Over seeded key times,
pair times and mix-ups: the Speed view's tags and its slowest key, the "Mixed up" and "Slowest
pairs" lists in their order in an English and a Uyghur interface, for one language and for all,
and the slow-pair drill started by its button. Pictures: heatmap-en.png, heatmap-speed-en.png and
heatmap-speed-ug.png in the screenshots folder."""

import time
import unittest

import harness as h
from test_progress import ProgressPointer


def is_heat_red(r, g, b):
    """A key tinted towards the error colour: the hottest fill stops where the key's label still
    reads at 4.5:1 (about half the error colour in the dark themes)."""
    return r > 110 and r > g + 45 and r > b + 30


ERRORS = {
    "a": {"hit": 1, "miss": 4},  # 80 %
    "s": {"hit": 5, "miss": 5},  # 50 %
    "f": {"hit": 9, "miss": 1},  # 10 %
    "d": {"hit": 2, "miss": 2},  # four presses: no rate yet
    "1": {"hit": 0, "miss": 9},  # not a letter
}


class HeatmapTab(ProgressPointer, h.SharedApp):
    APP_NAME = "heatmap"
    SEED = {"settings": {"lang": "en", "mode": "dark"}, "errorMap": {"en": ERRORS}}

    def test_1_the_board_shows_the_miss_rates(self):
        self.click("btn-progress")
        self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        self.click("tab-btn-heatmap")
        state = self.app.wait_state(lambda s: s["progress"]["tab"] == "heatmap", "the heat-map tab")
        heat = state["heatmap"]
        self.assertFalse(heat["empty"])
        self.assertEqual(heat["weak"], ["a", "s", "f"])
        self.assertEqual({k: heat["tags"].get(k) for k in ("KeyA", "KeyS", "KeyF", "KeyD")},
                         {"KeyA": "80%", "KeyS": "50%", "KeyF": "10%", "KeyD": None})
        self.assertIn("KeyD", heat["dimmed"])
        self.assertNotIn("Digit1", heat["dimmed"])
        self.assertTrue(heat["buttonEnabled"])
        for name in ("heatmap-board", "heatmap-legend", "btn-weak-practice"):
            self.assertIsNotNone(self.app.rect(name), name)

        _, image = self.app.shot("heatmap-en")
        board = self.app.rect("heatmap-board")
        region = (int(board["x"]), int(board["y"]), int(board["w"]), int(board["h"]))
        # The 80 % key is filled mostly with the error colour: plenty of reddish pixels.
        reddish = h.count(image, is_heat_red, region)
        self.assertGreater(reddish, 400, "no key is tinted with the error colour")

    def test_2_the_button_drills_the_weak_letters(self):
        if self.app.state()["progress"]["tab"] != "heatmap":
            self.test_1_the_board_shows_the_miss_rates()
        self.click("btn-weak-practice")
        state = self.app.wait_state(lambda s: s["screen"] == "home", "home after the button")
        run = state["run"]
        self.assertEqual((run["mode"], run["lang"], run["i"]), ("weak", "en", 0))
        self.assertTrue(set(run["text"]) & set("asf"))

        # Typed by position under a Turkish system layout: the practice layout decides.
        h.set_layout("tr")
        self.app.focus()
        state = self.app.type_text("en", run["text"])
        self.assertTrue(state["run"]["finished"], state["run"])
        self.assertEqual(state["run"]["misses"], 0)
        self.assertEqual(self.app.store()["history"][-1]["mode"], "weak")


class FootPlaces:
    """The heat board's footer: the button at the row's far end in a wide window, the row
    centred as a group in a narrow one; checked in the interface's direction."""

    def foot_in(self, width):
        wid = str(self.app.wid)
        h.run("xdotool", "windowsize", wid, str(width), "760", check=False)
        h.wait_until(lambda: h.window_geometry(self.app.wid)[2] == width, 5,
                     f"a window {width} wide")
        time.sleep(0.4)  # the layout after the resize
        return (self.app.rect("heatmap-foot"), self.app.rect("btn-weak-practice"),
                self.app.rect("heatmap-legend"))

    def check_places(self, rtl, with_legend, shot):
        self.click("btn-progress")
        self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        self.click("tab-btn-heatmap")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "heatmap", "the heat-map tab")
        try:
            foot, button, legend = self.foot_in(1100)
            self.app.shot(shot + "-wide")
            self.assertEqual(legend is not None, with_legend)
            if rtl:
                self.assertAlmostEqual(button["x"], foot["x"], delta=2, msg="at the far (left) end")
            else:
                self.assertAlmostEqual(button["x"] + button["w"], foot["x"] + foot["w"], delta=2,
                                       msg="at the far (right) end")

            foot, button, legend = self.foot_in(720)
            self.app.shot(shot + "-narrow")
            parts = [button] + ([legend] if legend else [])
            start = min(r["x"] for r in parts)
            end = max(r["x"] + r["w"] for r in parts)
            self.assertAlmostEqual(start - foot["x"], foot["x"] + foot["w"] - end, delta=3,
                                   msg=f"centred as a group: {foot} {parts}")
        finally:
            h.run("xdotool", "windowsize", str(self.app.wid), "1100", "760", check=False)
            self.app.focus()
            h.press([("Escape", False)])
            self.app.wait_state(lambda s: s["screen"] == "home", "home")


class FootWithData(FootPlaces, ProgressPointer, h.SharedApp):
    APP_NAME = "heatmap-foot"
    SEED = {"settings": {"lang": "ar", "mode": "dark"},
            "errorMap": {"ar": {"ب": {"hit": 1, "miss": 4}, "ت": {"hit": 5, "miss": 5}}}}

    def test_the_button_at_the_far_end_or_centred_with_the_legend(self):
        self.check_places(rtl=True, with_legend=True, shot="heatmap-foot-ar")


class FootWithoutData(FootPlaces, ProgressPointer, h.SharedApp):
    APP_NAME = "heatmap-foot-empty"
    SEED = {"settings": {"lang": "ug", "mode": "dark"}}

    def test_the_disabled_button_at_the_far_end_or_centred_alone(self):
        self.check_places(rtl=True, with_legend=False, shot="heatmap-foot-ug-empty")
        self.assertFalse(self.app.state()["heatmap"]["buttonEnabled"])


class FootWithoutDataEnglish(FootPlaces, ProgressPointer, h.SharedApp):
    APP_NAME = "heatmap-foot-en"
    SEED = {"settings": {"lang": "en", "mode": "dark"}}

    def test_the_far_end_is_the_right(self):
        self.check_places(rtl=False, with_legend=False, shot="heatmap-foot-en-empty")


def timed(n, ms):
    return {"n": n, "ms": ms, "best": ms}


class SpeedAndLists:
    """The Speed view and the lists over seeded key times, pair times and mix-ups."""

    def open_tab(self):
        if self.app.state()["screen"] != "progress":
            self.click("btn-progress")
            self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        self.click("tab-btn-heatmap")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "heatmap", "the heat-map tab")

    def show_speed(self):
        self.open_tab()
        self.click("heat-view-speed")
        return self.app.wait_state(lambda s: s["heatmap"]["view"] == "speed", "the Speed view")

    def filter(self, value):
        self.click("flang-" + value)
        return self.app.wait_state(lambda s: s["progress"]["filter"] == value, "filter " + value)

    def rows_top_to_bottom(self, prefix, count):
        rects = [self.app.rect(f"{prefix}-{k}") for k in range(count)]
        self.assertTrue(all(rects), f"{prefix}: {rects}")
        ys = [r["y"] for r in rects]
        self.assertEqual(ys, sorted(ys), f"{prefix} rows in their order")
        self.assertIsNone(self.app.rect(f"{prefix}-{count}"), "no more rows than entries")

    def lists_in_direction(self, rtl):
        """The mix-ups at the inline start, the pairs at the end; each entry's expected letter
        at the inline start of the typed one."""
        mixups, pairs = self.app.rect("mixup-list"), self.app.rect("pair-list")
        expected, typed = self.app.rect("mixup-expected-0"), self.app.rect("mixup-typed-0")
        if rtl:
            self.assertGreater(mixups["x"], pairs["x"])
            self.assertGreater(expected["x"], typed["x"])
        else:
            self.assertLess(mixups["x"], pairs["x"])
            self.assertLess(expected["x"], typed["x"])


class SpeedEnglish(SpeedAndLists, ProgressPointer, h.SharedApp):
    APP_NAME = "heatmap-speed"
    SEED = {
        "settings": {"lang": "en", "mode": "dark"},
        "errorMap": {"en": ERRORS},
        "keyTimes": {"en": {"a": timed(20, 150), "s": timed(20, 600), "f": timed(12, 343),
                            "d": timed(3, 900), "1": timed(30, 800)}},
        "pairTimes": {"en": {"st": timed(9, 640), "as": timed(7, 520), "th": timed(12, 300),
                             "er": timed(3, 990)},
                      "ar": {"لا": timed(8, 700)}},
        "mixups": {"en": {"e": {"r": 7, "w": 2}, "a": {"s": 4}},
                   "ar": {"ى": {"ي": 12}}},
    }

    def test_1_the_speed_view_tags_and_dims(self):
        state = self.show_speed()
        heat = state["heatmap"]
        self.assertFalse(heat["empty"])
        self.assertEqual(heat["speedTags"], {"KeyA": 80, "KeyS": 20, "KeyF": 35})
        self.assertEqual(min(heat["speedTags"], key=heat["speedTags"].get), "KeyS",
                         "the held key is the slowest")
        self.assertEqual({k: heat["tags"].get(k) for k in ("KeyA", "KeyS", "KeyD")},
                         {"KeyA": "80", "KeyS": "20", "KeyD": None})
        self.assertIn("KeyD", heat["dimmed"], "three timed presses: dimmed")
        self.assertNotIn("Digit1", heat["dimmed"])
        # Under "all" both lists cover every language.
        self.assertEqual(heat["mixups"], [["ى", "ي", 12], ["e", "r", 7], ["a", "s", 4],
                                          ["e", "w", 2]])
        self.assertEqual(heat["slowPairs"], [["لا", 700], ["st", 640], ["as", 520], ["th", 300]])
        self.assertIsNotNone(self.app.rect("list-lang"), "each entry shows its language")
        self.rows_top_to_bottom("mixup-row", 4)
        self.rows_top_to_bottom("pair-row", 4)
        self.lists_in_direction(rtl=False)

        _, image = self.app.shot("heatmap-speed-en")
        board = self.app.rect("heatmap-board")
        region = (int(board["x"]), int(board["y"]), int(board["w"]), int(board["h"]))
        reddish = h.count(image, is_heat_red, region)
        self.assertGreater(reddish, 400, "the slow key is not tinted")

    def test_2_one_language_and_back_to_errors(self):
        self.show_speed()
        heat = self.filter("en")["heatmap"]
        self.assertEqual(heat["mixups"], [["e", "r", 7], ["a", "s", 4], ["e", "w", 2]])
        self.assertEqual(heat["slowPairs"], [["st", 640], ["as", 520], ["th", 300]])
        self.assertIsNone(self.app.rect("list-lang"), "one language: no chips")
        self.rows_top_to_bottom("mixup-row", 3)

        self.click("heat-view-errors")
        heat = self.app.wait_state(lambda s: s["heatmap"]["view"] == "errors", "Errors")["heatmap"]
        self.assertEqual(heat["tags"].get("KeyA"), "80%")
        self.assertEqual(heat["speedTags"]["KeyS"], 20, "the speed tags stay known")

    def test_3_the_button_drills_the_slow_pairs(self):
        self.show_speed()
        self.filter("en")
        self.assertTrue(self.app.state()["heatmap"]["pairsEnabled"])
        self.click("btn-pair-practice")
        run = self.app.wait_state(lambda s: s["screen"] == "home", "home after the button")["run"]
        self.assertEqual((run["mode"], run["lang"], run["i"]), ("pairs", "en", 0))
        self.assertIn("st", run["text"].split(" ")[0], "the text opens with the slowest pair")
        self.assertGreaterEqual(len(run["text"]), 150)
        self.app.focus()
        state = self.app.type_text("en", run["text"])
        self.assertTrue(state["run"]["finished"], state["run"])
        self.assertEqual(self.app.store()["history"][-1]["mode"], "pairs")


class SpeedUyghur(SpeedAndLists, ProgressPointer, h.SharedApp):
    APP_NAME = "heatmap-speed-ug"
    SEED = {
        "settings": {"lang": "ug", "mode": "dark"},
        "keyTimes": {"ug": {"ى": timed(15, 686), "ا": timed(40, 171), "ن": timed(22, 300),
                            "ل": timed(9, 400), "ي": timed(2, 500)}},
        "pairTimes": {"ug": {"نى": timed(11, 720), "ال": timed(14, 450), "لى": timed(6, 380)}},
        "mixups": {"ug": {"ى": {"ي": 12, "ې": 3}, "ە": {"ا": 5}}},
    }

    def test_the_lists_run_right_to_left(self):
        state = self.show_speed()
        heat = state["heatmap"]
        tags = heat["speedTags"]
        self.assertEqual(min(tags, key=tags.get), self.app.key_for("ug", "ى")["code"])
        self.assertEqual(heat["mixups"], [["ى", "ي", 12], ["ە", "ا", 5], ["ى", "ې", 3]])
        self.assertEqual(heat["slowPairs"], [["نى", 720], ["ال", 450], ["لى", 380]])
        self.rows_top_to_bottom("mixup-row", 3)
        self.rows_top_to_bottom("pair-row", 3)
        self.lists_in_direction(rtl=True)
        self.app.shot("heatmap-speed-ug")

        self.click("btn-pair-practice")
        run = self.app.wait_state(lambda s: s["screen"] == "home", "home after the button")["run"]
        self.assertEqual((run["mode"], run["lang"]), ("pairs", "ug"))
        self.assertIn("نى", run["text"].split(" ")[0])


if __name__ == "__main__":
    unittest.main()
