"""The interface's size from the keyboard: real Ctrl+plus (Ctrl+Shift+= on a US board, and
Ctrl+=), Ctrl+minus and Ctrl+0 presses, during a run and on the home screen. Every view grows
with it (its rectangle, as the diagnostic socket reports it), the run's text takes no key, the
size is stored and comes back after a restart. Pictures of the Uyghur (right-to-left) window at
100 % and at the largest size: zoom-*.png in the screenshots folder."""

import json
import unittest

import harness as h

VIEWS = ["btn-new-text", "stat-wpm", "topbar", "practice-label"]


def larger(shift=True):
    h.press_ctrl("Equal", shift=shift)


def scale_of(app):
    return app.state()["interfaceScale"]


def wait_scale(app, percent):
    return app.wait_state(lambda s: s["interfaceScale"] == percent,
                          f"the interface at {percent} %")


class Zoom(h.SharedApp):
    APP_NAME = "zoom"

    def tearDown(self):
        self.app.focus()
        h.press_ctrl("Digit0")
        wait_scale(self.app, 100)

    def rects(self):
        return {name: self.app.rect(name) for name in VIEWS}

    def test_shortcuts_during_a_run_resize_everything_and_type_nothing(self):
        app = self.app
        app.start_practice("abc abc", "en")
        before = self.rects()
        larger()  # Ctrl+plus
        wait_scale(app, 110)
        larger(shift=False)  # Ctrl+=, on boards without a plus key
        wait_scale(app, 120)
        run = app.run_state()
        self.assertEqual((run["i"], run["misses"], run["text"]), (0, 0, "abc abc"),
                         "the shortcuts typed nothing")
        self.assertTrue(run["running"])
        after = self.rects()
        for name in VIEWS:
            self.assertGreater(after[name]["h"], before[name]["h"], f"{name} grew: {after[name]}")
        self.assertGreater(after["btn-new-text"]["w"], before["btn-new-text"]["w"])

        h.press_ctrl("Minus")
        wait_scale(app, 110)
        h.press_ctrl("Digit0")
        wait_scale(app, 100)
        self.assertEqual(self.rects(), before, "back to the sizes of 100 %")
        # The run still takes its keys.
        app.type_text("en", "ab")
        self.assertEqual(app.run_state()["i"], 2)

    def test_on_the_home_screen_the_size_holds_at_its_bounds(self):
        app = self.app
        app.call({"cmd": "stopPractice"})
        for _ in range(12):
            larger()
        wait_scale(app, 200)
        h.press_ctrl("Digit0")
        wait_scale(app, 100)
        for _ in range(4):
            h.press_ctrl("Minus")
        wait_scale(app, 80)
        self.assertEqual(app.store()["settings"]["interfaceScale"], 80)

    def test_the_largest_interface_fits_the_window_right_to_left(self):
        app = self.app
        app.call({"cmd": "startFreePractice"})
        self.assertEqual(app.run_state()["lang"], "ug", "a Uyghur interface, right to left")
        app.shot("zoom-ug-100")
        for _ in range(10):
            larger()
        wait_scale(app, 200)
        _, image = app.shot("zoom-ug-200")
        width = image.width
        # Right to left: the new-text button and the brand sit inside the window, nothing beyond
        # its sides.
        for name in ["btn-new-text", "btn-restart", "topbar", "stat-wpm", "stat-err",
                     "text-display", "keyboard"]:
            r = app.rect(name)
            self.assertIsNotNone(r, name)
            self.assertGreaterEqual(r["x"], 0, f"{name} within the window: {r}")
            self.assertLessEqual(r["x"] + r["w"], width, f"{name} within the window: {r}")
        # The statistics cards stand side by side without overlapping.
        cards = sorted((app.rect(n) for n in ["stat-wpm", "stat-acc", "stat-time", "stat-err"]),
                       key=lambda r: r["x"])
        for a, b in zip(cards, cards[1:]):
            self.assertLessEqual(a["x"] + a["w"], b["x"], f"{a} and {b} overlap")
        # The settings drawer at the largest size: within the window, its rows scroll.
        self.app.click_view("btn-settings")
        app.wait_state(lambda s: s["settingsPanel"]["open"], "the settings panel open")
        _, image = app.shot("zoom-ug-200-settings")
        panel = app.rect("settings-panel")
        self.assertIsNotNone(panel)
        self.assertGreaterEqual(panel["x"], 0)
        self.assertLessEqual(panel["x"] + panel["w"], width)
        h.press([("Escape", False)])
        app.wait_state(lambda s: not s["settingsPanel"]["open"], "the settings panel closed")

    def test_the_smallest_window_at_the_largest_size_scrolls_rather_than_cuts(self):
        app = self.app
        app.call({"cmd": "startFreePractice"})
        h.run("xdotool", "windowsize", "--sync", str(app.wid), "720", "560", check=False)
        try:
            h.wait_until(lambda: h.window_geometry(app.wid)[2:] == (720, 560), 5, "720 × 560")
            for _ in range(10):
                larger()
            wait_scale(app, 200)
            _, image = app.shot("zoom-ug-200-small-window")
            for name in ["btn-settings", "stat-wpm", "stat-err", "text-display", "keyboard"]:
                r = app.rect(name)
                self.assertIsNotNone(r, name)
                self.assertGreaterEqual(r["x"], 0, f"{name} within the window: {r}")
                self.assertLessEqual(r["x"] + r["w"], image.width, f"{name} within the window: {r}")
            # The screen is taller than the window: it scrolls, and the text keeps a whole line.
            page = app.rect("home-page")
            display = app.rect("text-display")
            self.assertGreater(display["h"], 60, display)
            self.assertGreater(app.rect("keyboard")["y"] + app.rect("keyboard")["h"],
                               page["y"] + page["h"], "the keyboard reaches below the fold")
        finally:
            h.run("xdotool", "windowsize", "--sync", str(app.wid), "1100", "760", check=False)
            h.wait_until(lambda: h.window_geometry(app.wid)[2:] == (1100, 760), 5, "1100 × 760")


class ZoomAfterRestart(unittest.TestCase):
    def test_the_size_is_stored_and_comes_back(self):
        home = h.temp_home()
        try:
            with h.App(home, "zoom-first") as first:
                h.bring_up(first)
                larger()
                larger()
                larger()
                wait_scale(first, 130)
                button = first.rect("btn-new-text")
            self.assertEqual(
                json.loads(first.data_file.read_text())["settings"]["interfaceScale"],
                130)
            with h.App(home, "zoom-second") as second:
                h.bring_up(second)
                self.assertEqual(scale_of(second), 130)
                self.assertEqual(second.rect("btn-new-text")["h"], button["h"])
        finally:
            h.set_layout("us")
            h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
