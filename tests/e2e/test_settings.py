"""The settings panel, used as a learner does: pointer clicks on the views the diagnostic `rect`
request finds, real keys, and what the window and the stored document show afterwards. Each test
starts its own program on its own data folder. Pictures of the open panel in Uyghur and English
go to settings-*.png in the screenshots folder."""

import json
import os
import time
import unittest

import harness as h

TAB = 23  # the evdev keycode of Tab
RETURN = 36
SPACE = 65


def luminance(rgb):
    r, g, b = rgb
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


class PanelTest(unittest.TestCase):
    LANG = "en"
    SEED = None

    def setUp(self):
        self.home = h.temp_home()
        self.app = h.App(self.home, f"settings-{self._testMethodName}")
        try:
            h.bring_up(self.app, self.SEED or {"settings": {"lang": self.LANG}}, self.before_start)
        except BaseException:
            self.tearDown()
            raise

    def before_start(self):
        """What a test puts in place before the program starts."""

    def tearDown(self):
        self.app.stop()
        h.set_layout("us")
        h.remove_home(self.home)

    # -- pointer

    def origin(self):
        gx, gy, _, _ = h.window_geometry(self.app.wid)
        return gx, gy

    def click(self, x, y):
        gx, gy = self.origin()
        h.run("xdotool", "mousemove", str(gx + int(x)), str(gy + int(y)), "click", "1")

    def settled_rect(self, name):
        last, deadline = None, time.monotonic() + 3
        while time.monotonic() < deadline:
            r = self.app.rect(name)
            if r is not None and r == last:
                return r
            last = r
            time.sleep(0.08)
        return last

    def reveal(self, name):
        """Scrolls the panel with the wheel until the view lies inside the panel's body."""
        body = self.settled_rect("panel-body")
        gx, gy = self.origin()
        for _ in range(30):
            r = self.settled_rect(name)
            self.assertIsNotNone(r, f"{name} is not shown")
            if r["y"] >= body["y"] and r["y"] + r["h"] <= body["y"] + body["h"]:
                return r
            button = "5" if r["y"] > body["y"] else "4"
            h.run("xdotool", "mousemove", str(gx + int(body["x"] + body["w"] / 2)),
                  str(gy + int(body["y"] + body["h"] / 2)), "click", button)
        self.fail(f"{name} never came into view")

    def click_view(self, name):
        r = self.reveal(name)
        self.click(r["x"] + r["w"] / 2, r["y"] + r["h"] / 2)

    def open_panel(self):
        r = self.app.rect("btn-settings")
        self.click(r["x"] + r["w"] / 2, r["y"] + r["h"] / 2)
        self.app.wait_state(lambda s: s["settingsPanel"]["open"], "the panel to open")
        return self.settled_rect("settings-panel")

    def close_panel(self):
        h.press([("Escape", False)])
        self.app.wait_state(lambda s: not s["settingsPanel"]["open"], "the panel to close")
        h.wait_until(lambda: self.app.rect("settings-panel") is None, 3, "the panel to slide out")

    def stored(self):
        return json.loads(self.app.data_file.read_text())


class Language(PanelTest):
    def test_choosing_arabic_mirrors_the_window_and_starts_an_arabic_run(self):
        self.app.start_practice("the quick brown fox jumps over the lazy dog", "en")
        self.app.type_text("en", "the")
        self.open_panel()
        width = h.window_geometry(self.app.wid)[2]
        self.assertEqual(self.settled_rect("settings-panel")["x"], width - 370)

        self.click_view("set-lang-ar")
        s = self.app.wait_state(lambda s: s["run"]["lang"] == "ar", "a run in Arabic")
        self.assertEqual((s["run"]["mode"], s["run"]["i"]), ("free", 0))
        self.assertEqual(s["keyboard"]["lang"], "ar")
        self.assertEqual(self.app.store()["history"], [], "the unfinished run is not recorded")
        self.assertEqual(self.stored()["settings"]["lang"], "ar", "saved at once")
        h.wait_until(lambda: (self.settled_rect("settings-panel") or {}).get("x") == 0, 3,
                     "the panel against the left edge")
        title = self.app.rect("panel-title")
        close = self.app.rect("btn-close-settings")
        self.assertGreater(title["x"], close["x"], "the head mirrored")

        # The same language again changes nothing: the run goes on.
        self.close_panel()
        key = self.app.key_for("ar", self.app.run_state()["text"][0])
        h.press([(key["code"], key["shift"])])
        self.app.wait_state(lambda s: s["run"]["i"] == 1, "the Arabic run to take a key")
        self.open_panel()
        self.click_view("set-lang-ar")
        time.sleep(0.3)
        self.assertEqual(self.app.run_state()["i"], 1)


class LookAndAids(PanelTest):
    def test_a_theme_swatch_recolours_the_window(self):
        panel = self.open_panel()
        spot = (40, h.window_geometry(self.app.wid)[3] - 20)  # page beside the panel, dimmed
        _, before = self.app.shot("settings-theme-before")
        self.click_view("set-theme-anar")
        h.wait_until(lambda: self.stored()["settings"].get("theme") == "anar", 3, "the theme saved")
        time.sleep(0.6)  # the cross-fade
        _, after = self.app.shot("settings-theme-after")
        self.assertNotEqual(before.pixel(*spot), after.pixel(*spot), "the page colour changed")
        self.assertIsNotNone(panel)

    def test_the_open_panel_keeps_hover_from_the_top_bar_beneath(self):
        # The lessons button lies under the open panel's head, beside neither title nor close.
        gear = self.app.rect("btn-lessons")
        panel = self.open_panel()
        self.assertTrue(panel["x"] <= gear["x"], "the button lies under the open panel")
        region = (int(panel["x"]), int(gear["y"]), int(panel["w"]), 120)
        gx, gy = self.origin()
        title = self.app.rect("panel-title")  # a resting place that shows no hover
        h.run("xdotool", "mousemove", str(gx + int(title["x"] + 10)), str(gy + int(title["y"] + 5)))
        time.sleep(0.4)
        _, resting = self.app.shot("settings-hover-resting", watch=region)
        h.run("xdotool", "mousemove", str(gx + int(gear["x"] + gear["w"] / 2)),
              str(gy + int(gear["y"] + gear["h"] / 2)))
        time.sleep(1.2)  # longer than a tooltip's delay
        _, hovering = self.app.shot("settings-hover-over-gear", watch=region)
        self.assertEqual(resting.crop(region).data, hovering.crop(region).data,
                         "no tooltip or hover look from beneath the panel")

    def test_turning_the_keyboard_off_hides_it_while_the_run_goes_on(self):
        self.assertIsNotNone(self.app.rect("keyboard"))
        self.open_panel()
        self.click_view("set-show-kb")
        h.wait_until(lambda: self.stored()["settings"].get("showKeyboard") is False, 3, "saved")
        self.close_panel()
        self.assertIsNone(self.app.rect("keyboard"), "the board is gone")
        self.assertIsNotNone(self.app.rect("text-display"))
        first = self.app.run_state()["text"][0]
        key = self.app.key_for("en", first) if first != " " else {"code": "Space", "shift": False}
        h.press([(key["code"], key["shift"])])
        self.app.wait_state(lambda s: s["run"]["i"] == 1, "the run to go on")

    def test_dragging_the_volume_slider_saves_each_step_and_previews_once(self):
        self.open_panel()
        r = self.reveal("set-sound-vol")
        gx, gy = self.origin()
        y = gy + int(r["y"] + r["h"] / 2)
        start = gx + int(r["x"] + r["w"] * 0.7)  # the thumb at 70
        args = ["mousemove", str(start), str(y), "mousedown", "1"]
        for k in range(1, 9):
            args += ["sleep", "0.03", "mousemove", str(start - int(r["w"] * 0.05 * k)), str(y)]
        args += ["mouseup", "1"]
        h.run("xdotool", *args)
        h.wait_until(lambda: self.app.state()["settingsPanel"]["previews"] >= 1, 3, "the preview")
        time.sleep(0.5)
        self.assertEqual(self.app.state()["settingsPanel"]["previews"], 1, "one preview per drag")
        volume = self.stored()["settings"]["sound"]["volume"]
        self.assertLess(volume, 70)
        self.assertEqual(volume % 5, 0, "on a step of 5")


class FirstOpening(PanelTest):
    def ring_around(self, name):
        """Whether the keyboard-focus ring encloses the view with this object name."""
        ring, view = self.app.rect("focus-ring"), self.app.rect(name)
        return bool(ring and view and ring["x"] < view["x"] and ring["y"] < view["y"]
                    and ring["x"] + ring["w"] > view["x"] + view["w"]
                    and ring["y"] + ring["h"] > view["y"] + view["h"])

    def test_the_first_opening_slides_fully_in_and_takes_the_focus(self):
        # The panel is built on its first opening; it must still end against the edge, whole,
        # with the focus at its start: one Tab rings the close button in its head.
        panel = self.open_panel()
        _, _, width, height = h.window_geometry(self.app.wid)
        self.assertEqual((panel["x"], panel["y"], panel["w"], panel["h"]), (width - 370, 0, 370, height))
        h.run("xdotool", "key", "--delay", "0", str(TAB))
        h.wait_until(lambda: self.ring_around("btn-close-settings"), 3, "the ring on the close button")
        self.close_panel()
        # Opened again, the kept panel takes the focus afresh.
        self.open_panel()
        h.run("xdotool", "key", "--delay", "0", str(TAB))
        h.wait_until(lambda: self.ring_around("btn-close-settings"), 3, "the ring on the close button")

    def test_the_first_opening_by_keyboard_takes_the_focus_and_gives_it_back(self):
        self.app.call({"cmd": "stopPractice"})  # so that Space presses buttons instead of typing
        ring = None
        for _ in range(20):
            h.run("xdotool", "key", "--delay", "0", str(TAB))
            ring = h.wait_until(lambda: (lambda r: r if r and r != ring else None)(
                self.app.rect("focus-ring")), 3, "the ring to move")
            if self.ring_around("btn-settings"):
                break
        else:
            self.fail("Tab never reached the settings button")
        # Opening moves the focus from the button into the panel (no ring until the keyboard
        # moves it); Escape gives it back, so that the same key opens the panel again.
        for opening in ("first", "second"):
            h.run("xdotool", "key", "--delay", "0", str(SPACE))
            self.app.wait_state(lambda s: s["settingsPanel"]["open"], f"the {opening} opening")
            h.wait_until(lambda: self.app.rect("focus-ring") is None, 3, "the ring to leave the button")
            self.close_panel()


class Erase(PanelTest):
    SEED = {"settings": {"lang": "en", "theme": "wadi"},
            "history": [{"date": "2026-01-02", "lang": "en", "mode": "free", "wpm": 30, "acc": 95,
                         "errors": 1, "chars": 60, "seconds": 24}],
            "streak": {"current": 4, "best": 4, "lastDay": "2000-01-01"}}

    def test_two_clicks_erase_everything_and_boot_afresh(self):
        self.open_panel()
        self.click_view("btn-reset-data")
        self.app.wait_state(lambda s: s["settingsPanel"]["resetArmed"], "the button to arm")
        self.click_view("btn-reset-data")
        # The socket outlives the reset; the new interface comes up with the defaults.
        s = self.app.wait_state(lambda s: not s["settingsPanel"]["open"]
                                and not s["settingsPanel"]["resetArmed"], "a fresh boot", 5)
        self.assertEqual(s["screen"], "home")
        self.assertEqual(s["run"]["lang"], "ug", "the default language")
        self.assertEqual(self.app.store()["history"], [])
        self.assertEqual(self.app.store()["settings"]["theme"], "atlas")
        if self.app.data_file.exists():
            self.assertEqual(self.stored()["history"], [])
        h.wait_until(lambda: (self.app.rect("settings-panel") is None), 3, "the panel gone")
        self.assertTrue(self.app.alive())

    def test_one_click_arms_for_three_seconds_and_erases_nothing(self):
        self.open_panel()
        self.click_view("btn-reset-data")
        self.app.wait_state(lambda s: s["settingsPanel"]["resetArmed"], "the button to arm")
        self.app.wait_state(lambda s: not s["settingsPanel"]["resetArmed"], "the button to rest", 4)
        self.assertEqual(len(self.stored()["history"]), 1, "nothing erased")
        self.assertEqual(len(self.app.store()["history"]), 1)

    def test_tab_reaches_the_erase_button_and_enter_presses_it(self):
        self.open_panel()
        button = None
        for _ in range(40):
            h.run("xdotool", "key", "--delay", "0", str(TAB))
            time.sleep(0.05)
            ring, button = self.app.rect("focus-ring"), self.app.rect("btn-reset-data")
            # The ring around the button itself, not around a full-width button above it.
            if ring and button and ring["x"] < button["x"] and ring["y"] < button["y"] \
                    and ring["x"] + ring["w"] > button["x"] + button["w"] \
                    and ring["y"] + ring["h"] > button["y"] + button["h"]:
                break
        else:
            self.fail("Tab never reached the erase button")
        self.assertTrue(self.app.state()["settingsPanel"]["open"], "the focus stayed in the panel")
        h.run("xdotool", "key", "--delay", "0", str(RETURN))
        self.app.wait_state(lambda s: s["settingsPanel"]["resetArmed"], "Enter to arm the button")
        self.assertEqual(self.app.run_state()["i"], 0, "no key reached the run")


class SystemMode(PanelTest):
    SEED = {"settings": {"lang": "en", "mode": "system"}}

    def page(self):
        # One grab, not a settled shot: the caret's blink would keep a settled shot waiting
        # for seconds, leaving the wait below only one or two looks.
        _, image = self.app.shot("settings-system-mode", settle=False)
        return luminance(image.pixel(10, image.height - 10))

    def test_system_mode_follows_a_gtk_settings_file_created_and_replaced_later(self):
        self.assertLess(self.page(), 80, "dark without a desktop preference")
        folder = self.home / "config" / "gtk-3.0"
        folder.mkdir(parents=True)
        (folder / "settings.ini").write_text("[Settings]\ngtk-application-prefer-dark-theme=0\n")
        h.wait_until(lambda: self.page() > 150, 5, "the light look")
        # Replaced as editors do: a new file renamed over the old one.
        (folder / "new.ini").write_text("[Settings]\ngtk-application-prefer-dark-theme=1\n")
        os.replace(folder / "new.ini", folder / "settings.ini")
        h.wait_until(lambda: self.page() < 80, 5, "the dark look again")


class Pictures(PanelTest):
    def test_the_open_panel_in_uyghur_and_english(self):
        for lang in ("ug", "en"):
            self.open_panel()
            if self.app.state()["run"]["lang"] != lang:
                self.click_view(f"set-lang-{lang}")
                self.app.wait_state(lambda s: s["run"]["lang"] == lang, f"the {lang} interface")
            time.sleep(0.4)
            self.app.shot(f"settings-{lang}")
            for name in ("set-lang", "set-theme", "set-mode", "set-sound-on", "set-sound-type",
                         "set-sound-vol", "set-fontsize", "set-show-kb", "set-show-latin",
                         "set-show-fingers", "set-daily-goal", "goal-val", "btn-reset-data",
                         "btn-close-settings", "about-sec"):
                self.assertIsNotNone(self.app.rect(name), name)
            self.close_panel()

        # The foot of the panel, with the erase button armed.
        self.open_panel()
        self.reveal("about-sec")
        self.click_view("btn-reset-data")
        self.app.wait_state(lambda s: s["settingsPanel"]["resetArmed"], "the button to arm")
        h.run("xdotool", "mousemove", "0", "0")
        self.app.shot("settings-en-end", settle=False)
        self.app.wait_state(lambda s: not s["settingsPanel"]["resetArmed"], "the button to rest", 4)


if __name__ == "__main__":
    unittest.main()
