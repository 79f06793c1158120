"""When keystrokes count: the result dialog, Escape, a stopped run, another screen, and which
finished runs the history records."""

import time
import unittest

import harness as h

TEXT = "Slow and steady wins the race."
WATCH = 0.5  # seconds an ignored keystroke has to show any effect (a taken one needs ~20 ms)


class RunFlow(h.SharedApp):
    APP_NAME = "flow"

    @classmethod
    def prepare(cls):
        cls.keys = [(c, s) for c, s, _ in cls.app.plan("en", TEXT)]

    def setUp(self):
        # Whatever the last test left: no dialog, the home screen.
        app = self.app
        if app.state()["dialogOpen"] or app.state()["screen"] != "home":
            h.press([("Escape", False)])
            app.wait_state(lambda s: not s["dialogOpen"] and s["screen"] == "home", "a calm start")
        app.start_practice(TEXT, "en")
        app.focus()

    def counts(self):
        r = self.app.run_state()
        return r["i"], r["hits"], r["misses"]

    def assert_ignored(self, why, space=True):
        """Presses a right key, a wrong key and Space, and watches that nothing moves."""
        before = self.counts()
        nxt = self.app.run_state()["i"]
        right = self.keys[nxt] if nxt < len(self.keys) else self.keys[0]
        h.press([right, ("KeyZ", False)] + ([("Space", False)] if space else []))
        deadline = time.monotonic() + WATCH
        while time.monotonic() < deadline:
            self.assertEqual(self.counts(), before, f"a keystroke counted {why}")
            time.sleep(0.05)

    def type_keys(self, n):
        start = self.counts()[0]
        h.press(self.keys[start:start + n])
        self.app.wait_state(lambda s: s["run"]["i"] == start + n, f"{n} keys")

    def corner(self, name):
        """A pixel of bare background, dimmed while the dialog's backdrop is up."""
        _, image = self.app.shot(name)
        return image.pixel(4, image.height - 4)

    def test_escape_closes_the_dialog_then_keys_wait_for_a_new_run(self):
        app = self.app
        records = len(app.store()["history"])
        bare = self.corner("flow-dialog-before")
        self.type_keys(len(self.keys))
        state = app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
        self.assertTrue(state["run"]["finished"])
        self.assertNotEqual(self.corner("flow-dialog-open"), bare, "no backdrop behind the dialog")

        # Letters; Space would press the dialog's focused button, as it should.
        self.assert_ignored("while the result dialog is open", space=False)
        self.assertTrue(app.state()["dialogOpen"], "a typing key closed the dialog")

        h.press([("Escape", False)])
        state = app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")
        self.assertEqual((state["screen"], state["run"]["finished"]), ("home", True))
        self.assertEqual(self.corner("flow-dialog-closed"), bare, "the backdrop stayed")

        self.assert_ignored("after the finished run's dialog was closed")
        self.assertEqual(len(app.store()["history"]), records + 1, "recorded once, exactly")

        for how in ("restart", "startPractice"):
            with self.subTest(new_run=how):
                if how == "restart":
                    app.call({"cmd": "restart"})
                else:
                    app.start_practice(TEXT, "en")
                run = app.run_state()
                self.assertEqual((run["i"], run["running"], run["finished"]), (0, True, False))
                self.type_keys(2)
                self.assertEqual(self.counts(), (2, 2, 0))

    def test_stopped_run_ignores_keys_until_a_new_run(self):
        self.type_keys(3)
        self.app.call({"cmd": "stopPractice"})
        self.assertFalse(self.app.run_state()["running"])
        self.assert_ignored("after stopPractice")
        self.app.start_practice(TEXT, "en")
        self.type_keys(3)
        self.assertEqual(self.counts(), (3, 3, 0))

    def test_keys_on_another_screen_are_ignored_and_escape_returns_home(self):
        self.type_keys(3)
        for screen in ("lessons", "progress"):
            with self.subTest(screen=screen):
                self.app.call({"cmd": "showScreen", "id": screen})
                self.assertEqual(self.app.state()["screen"], screen)
                self.assert_ignored(f"on the {screen} screen")
                h.press([("Escape", False)])
                self.app.wait_state(lambda s: s["screen"] == "home", "Escape to go home")
        # The run goes on where it stopped.
        self.type_keys(2)
        self.assertEqual(self.counts(), (5, 5, 0))

    def test_escape_during_a_run_changes_nothing(self):
        self.type_keys(3)
        h.press([("Escape", False)])
        self.type_keys(1)
        state = self.app.state()
        self.assertEqual(self.counts(), (4, 4, 0))
        self.assertFalse(state["dialogOpen"])
        self.assertTrue(state["run"]["running"])

    def test_only_runs_of_ten_characters_or_more_are_recorded(self):
        app = self.app
        for text, recorded in (("Slow and", False), ("Slow and s", True)):
            with self.subTest(chars=len(text)):
                before = app.store()
                app.start_practice(text, "en")
                h.press([("KeyZ", False)])  # one miss on the S
                app.type_text("en", text)
                state = app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
                self.assertTrue(state["run"]["finished"])
                after = app.store()
                h.press([("Escape", False)])
                app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")
                if not recorded:
                    self.assertEqual(after, before, "a short run leaves the document untouched")
                    continue
                self.assertEqual(len(after["history"]), len(before["history"]) + 1)
                # The run's counts, today's minutes and the streak went in with it.
                hits = lambda doc, c: doc["errorMap"]["en"].get(c, {}).get("hit", 0)
                misses = lambda doc, c: doc["errorMap"]["en"].get(c, {}).get("miss", 0)
                self.assertEqual(misses(after, "S"), misses(before, "S") + 1)
                self.assertEqual(hits(after, "o"), hits(before, "o") + 1)
                self.assertEqual(hits(after, " "), hits(before, " ") + 2)
                entry = after["history"][-1]
                day = entry["date"]
                # Minutes are added run by run, so they may differ from the sum in the last bit.
                # Earlier tests of this app may have recorded their runs before midnight.
                self.assertAlmostEqual(
                    after["dailyMinutes"][day],
                    sum(e["seconds"] for e in after["history"] if e["date"] == day) / 60, places=9)
                days = len({e["date"] for e in after["history"]})
                self.assertEqual(after["streak"]["current"], days)
                self.assertEqual(after["streak"]["lastDay"], day)
                self.assertEqual(state["streak"], days, "the streak chip shows the new day")

    def finish_run(self):
        self.app.type_text("en", TEXT)
        return self.app.wait_state(lambda s: s["dialogOpen"], "the result dialog")

    def click(self, rect):
        gx, gy, _, _ = h.window_geometry(self.app.wid)
        h.run("xdotool", "mousemove", str(gx + int(rect["x"] + rect["w"] / 2)),
              str(gy + int(rect["y"] + rect["h"] / 2)), "click", "1", "mousemove", "0", "0")

    def test_a_closing_dialog_takes_no_clicks(self):
        for button in ("btn-result-again", "btn-result-next"):
            with self.subTest(button=button):
                self.app.start_practice(TEXT, "en")
                self.finish_run()
                # The run is over before the dialog's layer has faded in far enough to be visible.
                h.wait_until(lambda: self.app.rect(button), 3, f"{button} on screen")
                time.sleep(0.3)  # the card has grown to its full size, so the button stays put
                rect = self.app.rect(button)
                self.assertIsNotNone(rect, f"{button} is not shown")
                # Escape starts the .25 s fade; the click lands well inside it.
                h.press([("Escape", False)])
                self.click(rect)
                time.sleep(0.5)
                state = self.app.state()
                self.assertFalse(state["dialogOpen"])
                self.assertTrue(state["run"]["finished"], f"the click ran {button}")
                self.assertEqual(state["run"]["text"], TEXT)

    def test_narrow_window_packs_the_result_grid(self):
        # (window width, gap between result cells, height of a cell's number line: 1.3 × size)
        cases = [(1100, 10, round(19 * 1.3)), (761, 10, round(19 * 1.3)), (760, 7, round(17 * 1.3))]
        wid = str(self.app.wid)
        try:
            for width, gap, line in cases:
                with self.subTest(width=width):
                    h.run("xdotool", "windowsize", wid, str(width), "760")
                    h.wait_until(lambda: (self.app.rect("topbar") or {}).get("w") == width, 3,
                                 f"{width} wide")
                    self.app.start_practice(TEXT, "en")
                    self.app.focus()
                    self.finish_run()
                    h.wait_until(lambda: self.app.rect("r-value") is not None, 3, "the cells")
                    time.sleep(0.4)  # the card has grown to its full size
                    cells = self.app.rect("r-cell")
                    grid = self.app.rect("result-grid")
                    # Four equal cells and three gaps fill the grid.
                    self.assertAlmostEqual(grid["w"] - 4 * cells["w"], 3 * gap, delta=0.5)
                    self.assertEqual(self.app.rect("r-value")["h"], line)
                    h.press([("Escape", False)])
                    self.app.wait_state(lambda s: not s["dialogOpen"], "Escape")
        finally:
            h.run("xdotool", "windowsize", wid, "1100", "760")
            h.wait_until(lambda: (self.app.rect("topbar") or {}).get("w") == 1100, 3, "1100 wide")


class FirstResult(h.SharedApp):
    """The result dialog is built the first time a result is shown: that first showing, and the
    next, draw the card over the dimmed page."""

    APP_NAME = "first-result"

    def shown_card(self, name):
        app = self.app
        app.start_practice(TEXT, "en")
        app.focus()
        app.type_text("en", TEXT)
        app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
        card = h.wait_until(lambda: app.rect("result-card"), 3, "the result card")
        time.sleep(0.5)  # faded in and grown to its full size
        _, image = app.shot(name)
        return card, image

    def test_the_first_result_and_the_next_draw_the_card_over_the_dimmed_page(self):
        app = self.app
        # Nothing of the dialog exists yet, so the first showing builds it.
        self.assertIsNone(app.rect("result-card"))
        _, page = app.shot("first-result-page")
        bare = page.pixel(4, page.height - 4)
        for showing in ("first", "second"):
            with self.subTest(showing=showing):
                card, image = self.shown_card(f"first-result-{showing}")
                inside = image.pixel(int(card["x"]) + 6, int(card["y"] + card["h"] / 2))
                self.assertTrue(all(abs(a - b) <= 3 for a, b in zip(inside, h.SURFACE)),
                                f"the card's surface, not {inside}")
                self.assertLess(sum(image.pixel(4, image.height - 4)), sum(bare) - 6,
                                "the page under the backdrop is dimmed")
                h.press([("Escape", False)])
                app.wait_state(lambda s: not s["dialogOpen"], "Escape")


if __name__ == "__main__":
    unittest.main()
