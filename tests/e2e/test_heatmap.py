"""The heat-map tab over a seeded error map: opened by pointer from the progress screen, the
letter keys tagged and tinted by their miss rates (read through the diagnostic state and seen in
a screenshot), the weak letters ranked, and the drill started by its button and typed to the end
under a system layout that is not the practice language's; the footer's button at the row's far
end in a wide window and centred in a narrow one, with and without data. Picture:
heatmap-en.png in the screenshots folder."""

import time
import unittest

import harness as h
from test_progress import ProgressPointer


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
        reddish = h.count(image, lambda r, g, b: r > 150 and r > g + 60 and r > b + 40, region)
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


if __name__ == "__main__":
    unittest.main()
