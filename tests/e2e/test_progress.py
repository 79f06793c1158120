"""The progress screen over a seeded history across languages and days: opened by its top-bar
button, the totals, chart and history read through the diagnostic state; a filter chip and the
tabs pressed with the pointer; the chart drawn in the theme's speed colour with the oldest day at
the left, also in the right-to-left interface, in dark and light. Pictures go to
progress-*.png in the screenshots folder."""

import datetime
import json
import time
import unittest

import harness as h


# chart-line of the default theme, dark and light.
SPEED_INK = {"dark": (232, 180, 76), "light": (155, 107, 0)}


def day(ago):
    return (datetime.date.today() - datetime.timedelta(days=ago)).isoformat()


def entry(ago, lang, mode, wpm, acc, chars=200, seconds=60.0):
    return {"date": day(ago), "lang": lang, "mode": mode, "wpm": wpm, "acc": acc, "errors": 3,
            "chars": chars, "seconds": seconds}


# Oldest first, as stored. Chart positions: 1 (alone), 24 (alone), 27 to 29 (one run, 28 only a
# timed test); the Arabic run is older than the chart.
HISTORY = [
    entry(40, "ar", "custom", 20.0, 80.0, 150, 90.0),
    entry(28, "en", "free", 30.0, 90.0),
    entry(5, "tr", "weak", 25.0, 88.0),
    entry(2, "en", "free", 38.0, 97.0),
    entry(1, "ug", "test", 35.0, 94.0, 400, 3600.0),
    entry(0, "en", "free", 42.3, 96.0),
    entry(0, "ug", "lesson", 30.0, 90.0),
]


def document(lang="ug", mode="dark"):
    return {"settings": {"lang": lang, "mode": mode}, "history": HISTORY}


def near(colour, tolerance=40):
    return lambda r, g, b: abs(r - colour[0]) + abs(g - colour[1]) + abs(b - colour[2]) <= tolerance


class ProgressPointer:
    def click(self, name):
        r = self.app.rect(name)
        self.assertIsNotNone(r, f"no visible view {name}")
        wx, wy, _, _ = h.window_geometry(self.app.wid)
        x, y = int(wx + r["x"] + r["w"] / 2), int(wy + r["y"] + r["h"] / 2)
        h.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "1")
        # Park the pointer again, so no view keeps a hover look in the pictures.
        h.run("xdotool", "sleep", "0.05", "mousemove", "0", "0")

    def progress(self):
        return self.app.state()["progress"]

    def chart_halves(self, image, ink):
        """Speed-coloured pixels in the left and the right half of the chart's plot area (the
        axis labels and day labels left out)."""
        r = self.app.rect("progress-chart")
        s = r["w"] / 720
        x0, x1 = int(r["x"] + 46 * s) + 2, int(r["x"] + 674 * s) + 6
        y0, y1 = int(r["y"] + 12 * s), int(r["y"] + 232 * s)
        mid = (x0 + x1) // 2
        left = h.count(image, near(ink), (x0, y0, mid - x0, y1 - y0))
        right = h.count(image, near(ink), (mid, y0, x1 - mid, y1 - y0))
        return left, right


class ProgressScreen(ProgressPointer, h.SharedApp):
    APP_NAME = "progress"
    SEED = document()

    def open_screen(self):
        self.click("btn-progress")
        return self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")

    def test_1_opened_by_its_button_with_everything_counted(self):
        state = self.open_screen()
        p = state["progress"]
        self.assertEqual((p["filter"], p["tab"]), ("all", "chart"))
        # 42.3 → 42; 3990 s → 66.5 minutes → 67 → "1 سائەت 7 مىنۇت"; 150 + 200 × 5 + 400 characters.
        self.assertEqual(p["totals"], ["42", "1 سائەت 7 مىنۇت", "1550", "7"])
        self.assertFalse(p["chartEmpty"])
        self.assertEqual((p["speedRuns"], p["accRuns"], p["dots"], p["rings"], p["historyRows"]),
                         (1, 1, 4, 1, 7))
        for name in ("progress-filter", "progress-tabs", "tab-chart", "progress-totals",
                     "progress-chart", "flang-all", "flang-ug", "flang-ar", "flang-tr", "flang-en",
                     "tab-btn-chart", "tab-btn-heatmap", "tab-btn-history", "tab-btn-awards"):
            self.assertIsNotNone(self.app.rect(name), name)
        self.assertIsNone(self.app.rect("history-list"), "the history tab is hidden")

        # Right to left: the filter at the head's left end, the first tab at the right.
        page = self.app.rect("screen-progress")
        self.assertLess(self.app.rect("progress-filter")["x"], page["x"] + page["w"] / 2)
        self.assertGreater(self.app.rect("tab-btn-chart")["x"], self.app.rect("tab-btn-history")["x"])

    def test_2_the_chart_is_drawn_in_the_speed_colour_oldest_day_at_the_left(self):
        self.open_screen()
        _, image = self.app.shot("progress-ug-dark")
        left, right = self.chart_halves(image, SPEED_INK["dark"])
        # The lone day 28 days back is one dot at the left; the last three days a line and dots.
        self.assertGreater(left, 10, "the oldest day's dot")
        self.assertGreater(right, 3 * left, "the recent run at the right")

    def test_3_a_chip_and_the_tabs_by_pointer(self):
        self.open_screen()
        self.click("tab-btn-history")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "history", "the history tab")
        time.sleep(0.4)  # the tab's entrance
        self.assertIsNotNone(self.app.rect("history-list"))
        self.assertIsNotNone(self.app.rect("h-row"))
        self.assertIsNone(self.app.rect("progress-chart"))

        # A chip while the history shows: it redraws everything and keeps the tab.
        self.click("flang-ug")
        p = self.app.wait_state(lambda s: s["progress"]["filter"] == "ug", "the ug filter")["progress"]
        self.assertEqual(p["tab"], "history")
        self.assertEqual(p["totals"], ["35", "1 سائەت 1 مىنۇت", "600", "2"])
        self.assertEqual((p["speedRuns"], p["accRuns"], p["dots"], p["rings"], p["historyRows"]),
                         (1, 1, 1, 1, 2))
        self.app.shot("progress-ug-history")

        self.click("flang-ar")
        p = self.app.wait_state(lambda s: s["progress"]["filter"] == "ar", "the ar filter")["progress"]
        self.assertTrue(p["chartEmpty"], "only a run older than the chart")
        self.assertEqual(p["historyRows"], 1)

        self.click("tab-btn-chart")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "chart", "the chart tab")
        self.assertIsNotNone(self.app.rect("empty-msg"))
        self.app.shot("progress-ug-empty-chart")

        # Both survive leaving the screen and coming back.
        self.app.focus()
        h.press([("Escape", False)])
        self.app.wait_state(lambda s: s["screen"] == "home", "home")
        p = self.open_screen()["progress"]
        self.assertEqual((p["filter"], p["tab"]), ("ar", "chart"))
        self.click("flang-all")
        self.app.wait_state(lambda s: s["progress"]["filter"] == "all", "the all filter")

    def test_4_a_narrow_window_hides_the_mode_and_keeps_the_chips_in_the_head(self):
        self.open_screen()
        wid = str(self.app.wid)
        try:
            h.run("xdotool", "windowsize", wid, "720", "600", check=False)
            h.wait_until(lambda: h.window_geometry(self.app.wid)[2] == 720, 5, "a narrow window")
            self.click("tab-btn-history")
            self.app.wait_state(lambda s: s["progress"]["tab"] == "history", "the history tab")
            time.sleep(0.4)
            self.assertIsNotNone(self.app.rect("h-wpm"))
            self.assertIsNone(self.app.rect("h-mode"), "hidden when narrow")
            chips = self.app.rect("progress-filter")
            self.assertLessEqual(chips["x"] + chips["w"], 720)
            self.assertGreaterEqual(chips["x"], 0)
            self.app.shot("progress-ug-narrow-history")
        finally:
            h.run("xdotool", "windowsize", wid, "1100", "760", check=False)
            self.click("tab-btn-chart")


class HostileTotals(ProgressPointer, h.SharedApp):
    """A hand-edited document: 600 English runs of which the history keeps 500, one run with
    figures of 1e300, a negative count, and a stored best above the history's. The totals count
    every run, nothing overflows, and a save after one more run writes them back held in range."""

    APP_NAME = "progress-hostile"
    MAX = 2 ** 53 - 1
    SEED = {"settings": {"lang": "en"},
            "history": [entry(3, "en", "free", 30.0, 90.0, 100, 60.0)] * 499
            + [entry(1, "tr", "free", 1e300, 1e300, -5, 1e300)],
            "totals": {"en": {"runs": 600, "chars": 60000, "seconds": 36000}},
            "progress": {"en": {"bestWpm": 88}}}

    def test_totals_beyond_the_history_and_figures_held_in_range(self):
        self.click("btn-progress")
        self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        shown = {}
        for chip in ("flang-en", "flang-tr", "flang-all"):
            self.click(chip)
            lang = chip.split("-")[1]
            shown[lang] = self.app.wait_state(lambda s: s["progress"]["filter"] == lang,
                                              f"the {lang} filter")["progress"]["totals"]
        self.assertEqual(shown["en"], ["88", "10 hr 0 min", "60,000", "600"])
        # 1e300 seconds are 2^53 − 1 seconds at most; the negative count shows as 0.
        self.assertEqual(shown["tr"], [f"{self.MAX:,}", "2,501,999,792,983 hr 37 min", "0", "1"])
        self.assertEqual(shown["all"][0], f"{self.MAX:,}")
        self.assertEqual(shown["all"][2:], ["60,000", "601"])
        for k in range(4):
            self.assertIsNotNone(self.app.rect(f"progress-total-{k}-value"))

        answer = self.app.call({"cmd": "recordSession", "result": {
            "lang": "en", "mode": "free", "wpm": 40, "acc": 95, "errors": 1, "chars": 50,
            "seconds": 30}})
        self.assertTrue(answer["ok"], answer)
        stored = json.loads(self.app.data_file.read_text())
        self.assertEqual(len(stored["history"]), 500)
        self.assertEqual(stored["totals"]["en"], {"runs": 601, "chars": 60050, "seconds": 36030.0})
        p = self.app.wait_state(lambda s: s["progress"]["totals"][3] == "602", "the new run counted")
        self.assertEqual(p["progress"]["totals"][2], "60,050")


class ProgressLooks(ProgressPointer, unittest.TestCase):
    """The chart in each interface direction and mode: always left to right, in the mode's
    speed colour."""

    def test_languages_and_modes(self):
        for lang, mode in (("en", "light"), ("ug", "light"), ("en", "dark")):
            with self.subTest(lang=lang, mode=mode):
                home = h.temp_home()
                try:
                    with h.App(home, f"progress-{lang}-{mode}") as app:
                        self.app = app
                        app.seed(document(lang, mode))
                        app.start()
                        h.run("xdotool", "mousemove", "0", "0")
                        self.click("btn-progress")
                        p = app.wait_state(lambda s: s["screen"] == "progress", "the screen")["progress"]
                        if lang == "en":
                            self.assertEqual(p["totals"][1], "1 hr 7 min")
                        time.sleep(0.3)
                        _, image = app.shot(f"progress-{lang}-{mode}")
                        left, right = self.chart_halves(image, SPEED_INK[mode])
                        self.assertGreater(left, 10)
                        self.assertGreater(right, 3 * left)
                finally:
                    h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
